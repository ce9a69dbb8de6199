// MdlCom: the routines that know nothing of the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mireva::MdlCom {

// 0 when the triple is valid, else -1, -2 or -3 for its first bad field. A year is four digits
// from 1000 to 2099; a month one or two digits, 1 to 12; a day one or two digits, 1 to the
// month's last day. A field that is not plain ASCII digits is bad.
std::int16_t CheckDate(std::u16string_view year, std::u16string_view month,
                       std::u16string_view day);

// The same for an hour (0 to 23), a minute and a second (0 to 59), one or two digits each.
std::int16_t CheckTime(std::u16string_view hour, std::u16string_view minute,
                       std::u16string_view second);

// What may stay of a text: digits and control characters always; in mode 1 (and above 2) also one
// leading "-"; in mode 0 (and below) also one "." that is not the first character kept.
std::u16string FilterNumeric(std::u16string_view text, std::int16_t mode);

// Selects the whole text of any control with SelStart, SelLength and Text, as entering a box
// does, so that the next key typed replaces it.
template <class TextControl>
void SelectAllText(TextControl& control) {
  control.SetSelStart(0);
  control.SetSelLength(static_cast<int>(control.Text().size()));
}

// A message box style from small codes: the icon (0 information, 1 question, 2 exclamation,
// 3 critical), the buttons (0 to 5) and the default button (0 to 2); other codes add nothing.
std::int32_t MessageStyle(std::int16_t icon, std::int16_t buttons, std::int16_t defaultButton);

// A modal message box: prompt, style and title in, the code of the button pressed out.
using MessageBox = std::function<std::int16_t(std::u16string_view prompt, std::int32_t style,
                                              std::u16string_view title)>;

// Opens `box` with the style of the three codes and answers the button pressed.
std::int16_t ShowMessage(const MessageBox& box, std::u16string_view prompt, std::int16_t icon,
                         std::int16_t buttons, std::u16string_view title,
                         std::int16_t defaultButton);

}  // namespace mireva::MdlCom
