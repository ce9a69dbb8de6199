// The toolkit binding's base: a control placed in a container by twips, and the containers.
// Nothing here names a toolkit type beyond the forward declaration that tests reach through.
#pragma once

#include <string_view>

class QString;
class QWidget;

namespace mireva {

// A position and size in twips (1/1440 inch) within the container's client area.
struct Twips {
  int left, top, width, height;
};

class Container;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Puts the control into `container` at `place` with its caption; a pointSize of 0 keeps the
  // container's font.
  void PlaceIn(Container& container, std::u16string_view caption, Twips place, double pointSize);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFocus();

  // The toolkit widget behind the control, for tests that drive it as a user would.
  QWidget* Widget() const { return widget_; }

 protected:
  explicit Control(QWidget* widget) : widget_(widget) {}

  // Boxes and lists have no caption.
  virtual void ShowCaption(const QString&) {}

 private:
  QWidget* widget_;
};

class Container {
 public:
  virtual QWidget* ClientArea() const = 0;

 protected:
  ~Container() = default;
};

}  // namespace mireva
