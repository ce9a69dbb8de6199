// The label: no window of its own, but a text that its container draws beneath its controls as
// a STATIC control would show it, and that a screen reader hears among the container's children.
// A window less to make and paint is a round of server calls less under Wine.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "window/peer.h"
#include "window/win32/accessible.h"

namespace mireva {

class Win32Container;

class Win32Label final : public LabelPeer {
 public:
  Win32Label() = default;
  Win32Label(const Win32Label&) = delete;
  Win32Label& operator=(const Win32Label&) = delete;
  ~Win32Label() override;

  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override;
  void SetAccessibleName(std::u16string_view name, std::u16string_view description) override;
  void SetEnabled(bool enabled) override;
  void SetFocus() override {}
  void SetCaption(std::u16string_view caption) override;
  void AlignRight() override;

  // Where the label stands in its container's client area, in pixels at the window's DPI.
  RECT Place() const;
  HFONT Font() const;
  const std::wstring& Text() const { return text_; }
  bool AlignedRight() const { return right_; }
  // Draws the label on the container's client area, its background and text.
  void Draw(HDC dc) const;
  AccessibleText Heard() const;

 private:
  // The text changes on the screen at the next paint.
  void Redraw() const;

  Win32Container* container_ = nullptr;
  Twips place_{};
  double pointSize_ = 0;
  std::wstring text_, name_;
  bool right_ = false, enabled_ = true;
};

}  // namespace mireva
