// A captioned frame that holds controls; disabled, it shuts everything it holds.
#pragma once

#include "window/control.h"

namespace mireva {

class Frame : public Control, public Container {
 public:
  Frame();

  ContainerPeer& ContainerSide() const override { return static_cast<FramePeer&>(Peer()); }
};

}  // namespace mireva
