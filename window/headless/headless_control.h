// The in-memory side of a control: placed in a container, enabled or not, focusable, and given
// the keys, characters and clicks of the tests' user. Nothing is drawn, so a caption, a name, a
// place and a font have nowhere to go.
#pragma once

#include <vector>

#include "window/peer.h"

namespace mireva {

class HeadlessControl;
class HeadlessFormWindow;

// A key of the in-memory keyboard, with its modifiers; of the letters, those of the shortcuts.
enum class KeyCode {
  Tab,
  Enter,
  Escape,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  C,
  V,
  X,
  Y,
  Z
};
struct Keystroke {
  KeyCode key;
  bool shift = false;
  bool control = false;
};

// The window or a frame. It outlives the controls placed in it, as FrmTavik's members are
// declared.
class HeadlessContainer {
 public:
  virtual HeadlessFormWindow& Form() = 0;
  // False when a shut frame, or one it stands in, shuts what it holds.
  virtual bool Open() const = 0;

  void Adopt(HeadlessControl& child) { children_.push_back(&child); }
  void Release(HeadlessControl& child);
  // In the order they were placed.
  const std::vector<HeadlessControl*>& Children() const { return children_; }

 protected:
  ~HeadlessContainer() = default;

 private:
  std::vector<HeadlessControl*> children_;
};

class HeadlessControl {
 public:
  HeadlessControl() = default;
  HeadlessControl(const HeadlessControl&) = delete;
  HeadlessControl& operator=(const HeadlessControl&) = delete;
  // Leaves its container, the Tab order and the focus.
  virtual ~HeadlessControl();

  bool Enabled() const { return enabled_; }
  // Enabled, in open containers, and of a kind that takes the focus at all.
  bool TakesFocus() const;
  // Of an option group only the chosen button is a stop.
  virtual bool IsTabStop() const { return TakesFocus(); }
  bool HasFocus() const;
  // Refused where the control cannot take the focus.
  void TakeFocus();

  // What the user does to the focused control, or to the one clicked; each kind reacts to what
  // it has a use for.
  virtual void Clicked();
  virtual void Typed(char16_t) {}
  virtual void KeyDown(const Keystroke&) {}
  // The focus has come, by whatever road.
  virtual void FocusIn() {}

 protected:
  void Place(HeadlessContainer& container);
  void Enable(bool enabled);
  HeadlessContainer* Container() const { return container_; }
  // Labels and frames take no focus.
  virtual bool Focusable() const { return true; }

 private:
  HeadlessContainer* container_ = nullptr;
  bool enabled_ = true;
};

// A peer of window/peer.h over the in-memory control.
template <class Interface>
class HeadlessPeer : public Interface, public HeadlessControl {
 public:
  void PlaceIn(ContainerPeer& container, Twips, double) override {
    Place(dynamic_cast<HeadlessContainer&>(container));
  }
  void SetAccessibleName(std::u16string_view, std::u16string_view) override {}
  void SetEnabled(bool enabled) override { Enable(enabled); }
  void SetFocus() override { TakeFocus(); }
};

// A peer of a control that shows a caption.
template <class Interface>
class HeadlessCaptionedPeer : public HeadlessPeer<Interface> {
 public:
  void SetCaption(std::u16string_view) override {}
};

}  // namespace mireva
