// The base of every control: placed in a container by twips, enabled or not, focusable. What it
// shows lives in its peer, the toolkit binding's side (window/peer.h).
#pragma once

#include <memory>
#include <string_view>

#include "window/peer.h"
#include "window/twips.h"

namespace mireva {

class Container {
 public:
  virtual ContainerPeer& ContainerSide() const = 0;

 protected:
  ~Container() = default;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  // Puts the control into `container` at `place` with its caption and the name a screen reader
  // gives it; a pointSize of 0 keeps the container's font.
  void PlaceIn(Container& container, std::u16string_view caption, std::u16string_view name,
               Twips place, double pointSize);

  // The control's own setting, as last set: a shut frame does not change what its controls read.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetFocus();

  // The binding's side, for the binding and its tests.
  ControlPeer& Peer() const { return *peer_; }

 protected:
  explicit Control(std::unique_ptr<ControlPeer> peer);

 private:
  std::unique_ptr<ControlPeer> peer_;
  bool enabled_ = true;
};

}  // namespace mireva
