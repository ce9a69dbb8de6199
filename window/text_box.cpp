#include "window/text_box.h"

#include <algorithm>
#include <cstddef>

namespace mireva {
namespace {

// What a pasted text brings to a single-line box of plain characters.
std::u16string Pasteable(std::u16string_view text) {
  std::u16string kept;
  for (const char16_t c : text) {
    if (c < u' ') continue;
    kept.push_back(c >= u'０' && c <= u'９' ? static_cast<char16_t>(c - u'０' + u'0') : c);
  }
  return kept;
}

}  // namespace

TextBox::TextBox() : Control(MakePeer(*this)) {}

TextBoxPeer& TextBox::Side() const {
  return static_cast<TextBoxPeer&>(Peer());
}

std::u16string TextBox::Text() const {
  return Side().Text();
}

void TextBox::SetText(const std::u16string& text) {
  if (text == Text()) return;
  Side().SetText(text);
}

// The check repaints every box on each 計算; a colour already shown costs no new paint.
void TextBox::SetBackColor(std::uint32_t color) {
  if (color == backColor_) return;
  backColor_ = color;
  Side().SetBackColor(color);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  Side().SetLocked(locked);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = length;
  Side().SetMaxLength(length);
}

// The caret goes behind what is left of the pasted text, wherever the toolkit put it on the write.
void TextBox::Paste(std::u16string_view text) {
  if (locked_) return;
  if (Pasting && Pasting(text)) return;
  const std::u16string pasted = Pasteable(text);
  const std::u16string before = Text();
  const auto start = std::min(static_cast<std::size_t>(SelStart()), before.size());
  const auto end = std::min(start + static_cast<std::size_t>(SelLength()), before.size());
  const std::size_t after = before.size() - end;
  SetText(before.substr(0, start) + pasted + before.substr(end));
  const std::size_t kept = Text().size();
  if (maxLength_ > 0 && kept > static_cast<std::size_t>(maxLength_)) {
    SetText(Text().substr(0, static_cast<std::size_t>(maxLength_)));
  }
  const std::size_t caret = std::max(kept - std::min(kept, after), start);
  SetSelStart(static_cast<int>(std::min(caret, Text().size())));
}

int TextBox::SelStart() const {
  return Side().SelStart();
}
void TextBox::SetSelStart(int start) {
  Side().SetSelStart(start);
}
int TextBox::SelLength() const {
  return Side().SelLength();
}
void TextBox::SetSelLength(int length) {
  Side().SetSelLength(length);
}

}  // namespace mireva
