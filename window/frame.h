// A captioned frame that holds controls; disabled, it shuts everything it holds.
#pragma once

#include "window/control.h"

namespace mireva {

class Frame : public Control, public Container {
 public:
  // Controls are placed in a frame once the frame is placed.
  ContainerPeer& ContainerSide() const override { return static_cast<FramePeer&>(Peer()); }

 private:
  std::unique_ptr<ControlPeer> MakeSide() override;
  void HandOver(Container& container, std::u16string_view caption) override;
};

}  // namespace mireva
