// The drop-down list as an in-memory list that a lock keeps still.
#include "window/combo_box.h"

#include "window/headless/headless_controls.h"

namespace mireva {

// An index outside the list chooses nothing.
void HeadlessComboBox::SetListIndex(std::int16_t index) {
  const bool inList = index >= 0 && static_cast<std::size_t>(index) < items_.size();
  index_ = inList ? index : -1;
}

void HeadlessComboBox::KeyDown(const Keystroke& keystroke) {
  if (locked_ || items_.empty() || keystroke.control) return;
  const auto last = static_cast<std::int16_t>(items_.size() - 1);
  switch (keystroke.key) {
    case KeyCode::Up:
      if (index_ > 0) --index_;
      return;
    case KeyCode::Down:
      if (index_ < last) ++index_;
      return;
    case KeyCode::Home:
      index_ = 0;
      return;
    case KeyCode::End:
      index_ = last;
      return;
    default:
      return;
  }
}

std::unique_ptr<ComboBoxPeer> MakePeer(ComboBox&) {
  return std::make_unique<HeadlessComboBox>();
}

}  // namespace mireva
