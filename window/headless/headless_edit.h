// What the in-memory entry box and answer box share: a text with its caret and selection, a lock
// and a length, and what typing and the editing keys do to them. Every edit by hand is reported
// to `edited`, a write from code to nobody; Ctrl+V hands the clipboard to `pasted`.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "window/headless/headless_control.h"

namespace mireva {

class HeadlessEdit {
 public:
  HeadlessEdit(std::function<void()> edited, std::function<void(const std::u16string&)> pasted)
      : edited_(std::move(edited)), pasted_(std::move(pasted)) {}

  const std::u16string& Text() const { return text_; }
  // A write from code: the caret goes to the end, with nothing selected.
  void SetText(const std::u16string& text);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  // 0: no limit. The limit refuses what the user types, not what code writes.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }

  int SelStart() const { return std::min(anchor_, caret_); }
  // Drops the selection.
  void SetSelStart(int start);
  int SelLength() const { return std::abs(caret_ - anchor_); }
  void SetSelLength(int length);
  void SelectAll();
  // As a click in the box places it: at the end, with nothing selected.
  void PlaceCaretAtEnd();

  // Typing refused past MaxLength, and editing keys; Locked lets the keys select and copy only.
  void Type(char16_t character);
  void KeyDown(const Keystroke& keystroke);

 private:
  void Replace(std::u16string_view with);
  void Erase(int step);
  void MoveCaret(int to, bool extend);
  void Copy() const;
  int Length() const { return static_cast<int>(text_.size()); }

  std::function<void()> edited_;
  std::function<void(const std::u16string&)> pasted_;
  std::u16string text_;
  int anchor_ = 0;  // the end of the selection that stays when Shift moves the caret
  int caret_ = 0;
  bool locked_ = false;
  int maxLength_ = 0;
};

}  // namespace mireva
