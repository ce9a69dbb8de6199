#include "window/combo_box.h"

#include "window/field_color.h"

namespace mireva {

std::unique_ptr<ControlPeer> ComboBox::MakeSide() {
  return MakePeer(*this);
}

void ComboBox::HandOver(Container&, std::u16string_view) {
  ComboBoxPeer& side = *Side();
  for (const std::u16string& item : items_) side.AddItem(item);
  if (listIndex_ >= 0) side.SetListIndex(listIndex_);
  if (backColor_ != kWindowBackground) ShowFieldColor(&side, backColor_);
  if (locked_) side.SetLocked(true);
}

void ComboBox::AddItem(std::u16string_view item) {
  items_.emplace_back(item);
  if (ComboBoxPeer* side = Side()) side->AddItem(item);
}

std::int16_t ComboBox::ListIndex() const {
  return Side() ? Side()->ListIndex() : listIndex_;
}
void ComboBox::SetListIndex(std::int16_t index) {
  if (ComboBoxPeer* side = Side()) return side->SetListIndex(index);
  listIndex_ = index;
}

std::u16string ComboBox::Text() const {
  const std::int16_t index = ListIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::SetLocked(bool locked) {
  locked_ = locked;
  if (ComboBoxPeer* side = Side()) side->SetLocked(locked);
}

void ComboBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  ShowFieldColor(Side(), color);
}

}  // namespace mireva
