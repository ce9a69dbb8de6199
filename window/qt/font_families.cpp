/*
 * Filters the wanted family names against the installed ones, ignoring case but keeping the
 * spelling asked for.
 */
#include "window/qt/font_families.h"

namespace mireva {

QStringList FamiliesOnSystem(const QStringList& wanted, const QStringList& installed) {
  QStringList found;
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) found << family;
  }
  return found.isEmpty() ? wanted : found;
}

}  // namespace mireva
