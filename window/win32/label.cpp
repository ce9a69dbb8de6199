#include "window/win32/win32_label.h"

#include "window/label.h"
#include "window/win32/win32_form.h"

namespace mireva {

Win32Label::~Win32Label() {
  if (container_) container_->RemoveLabel(*this);
}

void Win32Label::PlaceIn(ContainerPeer& container, Twips place, double pointSize) {
  container_ = &Win32Container::Of(container);
  place_ = place;
  pointSize_ = pointSize;
  container_->AddLabel(*this);
  Redraw();
}

void Win32Label::SetAccessibleName(std::u16string_view name, std::u16string_view) {
  name_ = Wide(name);
}

void Win32Label::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Redraw();
}

void Win32Label::SetCaption(std::u16string_view caption) {
  text_ = Wide(caption);
  Redraw();
}

void Win32Label::AlignRight() {
  right_ = true;
  Redraw();
}

RECT Win32Label::Place() const {
  const Win32FormWindow& form = container_->Form();
  const int left = form.Pixels(place_.left), top = form.Pixels(place_.top);
  return {left, top, left + form.Pixels(place_.width), top + form.Pixels(place_.height)};
}

HFONT Win32Label::Font() const {
  return container_->Form().Font(pointSize_);
}

// As a STATIC control draws an SS_LEFT or SS_RIGHT text with no access key, in the colours
// that its container's default WM_CTLCOLORSTATIC gives; grey when disabled.
void Win32Label::Draw(HDC dc) const {
  const RECT place = Place();
  FillRect(dc, &place, GetSysColorBrush(COLOR_BTNFACE));
  if (text_.empty()) return;
  const HGDIOBJ font = SelectObject(dc, Font());
  SetTextColor(dc, GetSysColor(enabled_ ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetBkMode(dc, OPAQUE);
  RECT box = place;
  DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &box,
            (right_ ? DT_RIGHT : DT_LEFT) | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, font);
}

AccessibleText Win32Label::Heard() const {
  return {text_.empty() ? name_ : text_, Place(), enabled_};
}

// Nothing is drawn before the window is shown, and the first paint draws the whole of it.
void Win32Label::Redraw() const {
  const HWND canvas = container_->Canvas();
  if (!IsWindowVisible(canvas)) return;
  const RECT place = Place();
  InvalidateRect(canvas, &place, FALSE);
}

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<Win32Label>();
}

}  // namespace mireva
