// The Qt widget behind a control, for tests that drive it as a user would.
#pragma once

#include <QWidget>

#include "window/control.h"
#include "window/form_window.h"
#include "window/qt/qt_control.h"

namespace mireva {

inline QWidget* QtWidget(const Control& control) {
  return dynamic_cast<const QtWidgetSide&>(control.Peer()).Widget();
}

inline QWidget* QtWidget(const FormWindow& form) {
  return dynamic_cast<const QtWidgetSide&>(form.Peer()).Widget();
}

}  // namespace mireva
