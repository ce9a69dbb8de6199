#include "window/combo_box.h"

namespace mireva {

ComboBox::ComboBox() : Control(MakePeer(*this)) {}

ComboBoxPeer& ComboBox::Side() const {
  return static_cast<ComboBoxPeer&>(Peer());
}

void ComboBox::AddItem(std::u16string_view item) {
  items_.emplace_back(item);
  Side().AddItem(item);
}

std::int16_t ComboBox::ListIndex() const {
  return Side().ListIndex();
}
void ComboBox::SetListIndex(std::int16_t index) {
  Side().SetListIndex(index);
}

std::u16string ComboBox::Text() const {
  const std::int16_t index = ListIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::SetLocked(bool locked) {
  locked_ = locked;
  Side().SetLocked(locked);
}

void ComboBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  Side().SetBackColor(color);
}

}  // namespace mireva
