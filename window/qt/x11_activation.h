// Asking an X11 window manager to activate one of the program's windows now.
#pragma once

#include <qwindowdefs.h>

namespace mireva {

// Sends _NET_ACTIVE_WINDOW for `window` as its own application, stamped with the X server's
// current time: the user has just asked for the window by starting the program again. False
// when the program is not on an X11 display.
bool ActivateOnX11(WId window);

}  // namespace mireva
