// The entry box as an in-memory edit.
#include "window/text_box.h"

#include "window/headless/headless_controls.h"

namespace mireva {

HeadlessTextBox::HeadlessTextBox(TextBox& owner)
    : HeadlessEditPeer(
          [&owner] {
            if (owner.Change) owner.Change();
          },
          [&owner](const std::u16string& pasted) { owner.Paste(pasted); }),
      owner_(owner) {}

// A click that brings the focus keeps the whole text that entering selected, so the next digit
// replaces it; a click in the box that has the focus places the caret.
void HeadlessTextBox::Clicked() {
  if (HasFocus()) return edit_.PlaceCaretAtEnd();
  TakeFocus();
}

void HeadlessTextBox::FocusIn() {
  if (owner_.GotFocus) owner_.GotFocus();
}

std::unique_ptr<TextBoxPeer> MakePeer(TextBox& owner) {
  return std::make_unique<HeadlessTextBox>(owner);
}

}  // namespace mireva
