// Entering a box selects its whole text, so that the next key typed replaces it.
#pragma once

namespace mireva::MdlCom {

// Serves any control with SelStart, SelLength and Text.
template <class TextControl>
void SelectAllText(TextControl& control) {
  control.SetSelStart(0);
  control.SetSelLength(static_cast<int>(control.Text().size()));
}

}  // namespace mireva::MdlCom
