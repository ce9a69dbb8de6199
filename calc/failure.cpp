/*
 * Each factory pairs one kind of failure with the Japanese sentence that Description() returns,
 * while what() is the same for them all.
 */
#include "calc/failure.h"

namespace mireva {

RuntimeFailure RuntimeFailure::DateOutOfRange() {
  return RuntimeFailure(u"日付が 100 年から 9999 年までの範囲を超えています");
}

RuntimeFailure RuntimeFailure::UnreadableText() {
  return RuntimeFailure(u"数値として読めない文字が入力されています");
}

RuntimeFailure RuntimeFailure::NumberOutOfRange() {
  return RuntimeFailure(u"数値が扱える範囲を超えています");
}

RuntimeFailure RuntimeFailure::UnknownUnit() {
  return RuntimeFailure(u"期間の単位が正しくありません");
}

}  // namespace mireva
