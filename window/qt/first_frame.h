// For start-up measurements: with MIREVA_EXIT_AFTER_FIRST_FRAME set in the environment, the
// program ends the moment its window's first frame has reached the display.
#pragma once

class QApplication;

namespace mireva {

void EndAfterFirstFrameWhenAsked(QApplication& app);

}  // namespace mireva
