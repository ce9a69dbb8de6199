// Twips to device-independent pixels at the screen's logical DPI, so a layout keeps its
// proportions on any screen.
#pragma once

namespace mireva {

int TwipsToPixels(int twips);

}  // namespace mireva
