// The window's font families, narrowed to those the system has.
#pragma once

#include <QStringList>

namespace mireva {

// The families of `wanted` that `installed` names, in the order wanted; all of `wanted` when the
// system has none of them, so the toolkit's own fallback still picks one.
QStringList FamiliesOnSystem(const QStringList& wanted, const QStringList& installed);

}  // namespace mireva
