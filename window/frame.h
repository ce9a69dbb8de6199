// A captioned frame that holds controls; disabled, it shuts everything it holds.
#pragma once

#include "window/control.h"

namespace mireva {

class Frame : public Control, public Container {
 public:
  Frame();

  QWidget* ClientArea() const override { return Widget(); }

 private:
  void ShowCaption(const QString& caption) override;
};

}  // namespace mireva
