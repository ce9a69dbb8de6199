/*
 * Keeps the selection as two offsets, anchor and caret, in either order, and turns keys into
 * changes of them or of the text. Typing and erasing end in Replace, the one place that reports an
 * edit; writes from code and caret moves bypass it. Replace and MoveCaret check no lock, so
 * whatever changes the text tests it first.
 */
#include "window/headless/headless_edit.h"

#include <algorithm>

#include "window/headless/clipboard.h"

namespace mireva {

void HeadlessEdit::SetText(const std::u16string& text) {
  // Writing the same text again leaves the caret and selection where they were.
  if (text == text_) return;
  text_ = text;
  anchor_ = caret_ = Length();
}

void HeadlessEdit::SetSelStart(int start) {
  anchor_ = caret_ = std::clamp(start, 0, Length());
}

void HeadlessEdit::SetSelLength(int length) {
  anchor_ = SelStart();
  // A length past the end stops there, and a negative one selects nothing: in a text of 3, start 1
  // and length 9 put the caret at 3.
  caret_ = std::clamp(anchor_ + length, anchor_, Length());
}

void HeadlessEdit::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

void HeadlessEdit::PlaceCaretAtEnd() {
  anchor_ = caret_ = Length();
}

void HeadlessEdit::Type(char16_t character) {
  if (locked_) return;
  // Counts the length after the selection is replaced: with a limit of 5 and 5 characters, 2 of
  // them selected give 5 - 2 + 1 = 4 and pass, none selected gives 6 and is refused.
  if (maxLength_ > 0 && Length() - SelLength() + 1 > maxLength_) return;
  Replace(std::u16string_view(&character, 1));
}

void HeadlessEdit::KeyDown(const Keystroke& keystroke) {
  if (keystroke.control) {
    switch (keystroke.key) {
      case KeyCode::A:
        return SelectAll();
      case KeyCode::C:
        return Copy();
      case KeyCode::X:
        // With nothing selected, Replace would still report an edit.
        if (locked_ || SelLength() == 0) return;
        Copy();
        return Replace(u"");
      case KeyCode::V:
        return pasted_(HeadlessClipboard());
      default:
        return;  // no undo: the box keeps no history of its edits
    }
  }
  const bool shift = keystroke.shift;
  switch (keystroke.key) {
    case KeyCode::Space:
      return Type(u' ');
    case KeyCode::Backspace:
      return Erase(-1);
    case KeyCode::Delete:
      return Erase(1);
    case KeyCode::Left:
      // Without Shift, an arrow key collapses a selection to its near edge: Left on 2 to 5 goes to
      // 2, not one step from the caret.
      return MoveCaret(!shift && SelLength() > 0 ? SelStart() : caret_ - 1, shift);
    case KeyCode::Right:
      return MoveCaret(!shift && SelLength() > 0 ? SelStart() + SelLength() : caret_ + 1, shift);
    case KeyCode::Home:
      return MoveCaret(0, shift);
    case KeyCode::End:
      return MoveCaret(Length(), shift);
    default:
      return;  // Enter, Escape and the keys of other controls do nothing here
  }
}

// Every edit of the user's is reported, even one that leaves the same text, as the toolkits'
// boxes do.
void HeadlessEdit::Replace(std::u16string_view with) {
  const int start = SelStart();
  text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()), with);
  anchor_ = caret_ = start + static_cast<int>(with.size());
  // Reported last, so that the handler finds the new text and caret in place.
  edited_();
}

void HeadlessEdit::Erase(int step) {
  if (locked_) return;
  if (SelLength() == 0) {
    const int to = caret_ + step;
    if (to < 0 || to > Length()) return;
    // Selects the one character to remove: Backspace at 3 moves the anchor to 2, and Replace takes
    // out the character between.
    anchor_ = to;
  }
  Replace(u"");
}

void HeadlessEdit::MoveCaret(int to, bool extend) {
  caret_ = std::clamp(to, 0, Length());
  if (!extend) anchor_ = caret_;
}

void HeadlessEdit::Copy() const {
  if (SelLength() > 0) {
    HeadlessClipboard() =
        text_.substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
  }
}

}  // namespace mireva
