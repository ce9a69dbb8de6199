// Positions and sizes in twips (1/1440 inch), as the layout gives them; each binding maps them
// to its pixels.
#pragma once

namespace mireva {

// A position and size within the container's client area.
struct Twips {
  int left, top, width, height;
};

}  // namespace mireva
