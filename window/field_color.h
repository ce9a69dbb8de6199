// The colours the window paints its fields with, as the bindings show them. The input check and
// the controls' read-back keep the 32-bit values (check/field_colors.h); a control turns them
// into these where it hands them to its peer.
#pragma once

#include <cstdint>
#include <optional>

#include "check/field_colors.h"

namespace mireva {

enum class FieldColor { WindowBackground, ButtonFace, Red };

// The field colour a 32-bit value names; nothing for any other value.
constexpr std::optional<FieldColor> FieldColorOf(std::uint32_t color) {
  switch (color) {
    case kWindowBackground:
      return FieldColor::WindowBackground;
    case kButtonFace:
      return FieldColor::ButtonFace;
    case kRed:
      return FieldColor::Red;
    default:
      return std::nullopt;
  }
}

// Shows a field colour on a control's peer, once it is placed; any other value is only read back.
template <class Peer>
void ShowFieldColor(Peer* peer, std::uint32_t color) {
  const std::optional<FieldColor> shown = FieldColorOf(color);
  if (peer && shown) peer->SetBackColor(*shown);
}

}  // namespace mireva
