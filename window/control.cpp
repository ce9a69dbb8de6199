#include "window/control.h"

#include <utility>

namespace mireva {

Control::Control(std::unique_ptr<ControlPeer> peer) : peer_(std::move(peer)) {}
Control::~Control() = default;

void Control::PlaceIn(Container& container, std::u16string_view caption, std::u16string_view name,
                      Twips place, double pointSize) {
  peer_->PlaceIn(container.ContainerSide(), place, pointSize);
  peer_->SetCaption(caption);
  peer_->SetAccessibleName(name);
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}

void Control::SetFocus() {
  peer_->SetFocus();
}

}  // namespace mireva
