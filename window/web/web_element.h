// A control's DOM element, for the web binding's tests and test driver.
#pragma once

#include "window/control.h"
#include "window/web/web_control.h"

namespace mireva {

inline WebHandle WebElement(const Control& control) {
  return dynamic_cast<const WebElementSide&>(control.Peer()).Element();
}

}  // namespace mireva
