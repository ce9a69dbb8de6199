// The window's icon, in the pixels the toolkit takes.
#pragma once

#include <QIcon>

namespace mireva {

QIcon WindowIcon();

}  // namespace mireva
