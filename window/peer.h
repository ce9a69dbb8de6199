// What a toolkit binding gives each control: its peer, the toolkit's side of it. The controls of
// window/ keep what every binding shares (the read-back of what was last set, no Change for a
// write that changes nothing); a peer only shows it, and raises its owner's events when the user
// acts, or when a write of the text changes it, inside the write. Each binding defines the
// MakePeer overloads and the native message box in its own folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window/twips.h"

namespace mireva {

class ComboBox;
class CommandButton;
class FormWindow;
class Frame;
class Label;
class OptionButton;
class ResultBox;
class TextBox;

// What controls are placed in: a frame or the window's client area.
class ContainerPeer {
 public:
  virtual ~ContainerPeer() = default;
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // A pointSize of 0 keeps the container's font.
  virtual void PlaceIn(ContainerPeer& container, Twips place, double pointSize) = 0;
  virtual void SetCaption(std::u16string_view caption) = 0;
  // What a screen reader calls the control.
  virtual void SetAccessibleName(std::u16string_view name) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetFocus() = 0;
};

// A paste, by whatever key, menu, button or drop the toolkit has, is handed to the owner's Paste
// whole; the peer inserts none itself.
class TextBoxPeer : public ControlPeer {
 public:
  virtual std::u16string Text() const = 0;
  // Raises the owner's Change inside the write, which sees the whole text, past MaxLength too.
  virtual void SetText(const std::u16string& text) = 0;
  virtual void SetBackColor(std::uint32_t color) = 0;
  virtual void SetLocked(bool locked) = 0;
  virtual void SetMaxLength(int length) = 0;
  virtual int SelStart() const = 0;
  // Drops the selection, as moving the caret does.
  virtual void SetSelStart(int start) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;
};

class ResultBoxPeer : public ControlPeer {
 public:
  // Lines joined by CR LF.
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
  virtual void SetBackColor(std::uint32_t color) = 0;
  virtual void SetLocked(bool locked) = 0;
};

class ComboBoxPeer : public ControlPeer {
 public:
  virtual void AddItem(std::u16string_view item) = 0;
  virtual std::int16_t ListIndex() const = 0;
  virtual void SetListIndex(std::int16_t index) = 0;
  virtual void SetBackColor(std::uint32_t color) = 0;
  // Locked, the list shows its choice but opens no list and takes no key or wheel.
  virtual void SetLocked(bool locked) = 0;
};

class OptionButtonPeer : public ControlPeer {
 public:
  virtual bool Chosen() const = 0;
  // Choosing one clears the others of its group and raises no Click.
  virtual void SetChosen(bool chosen) = 0;
};

class CommandButtonPeer : public ControlPeer {};

class FramePeer : public ControlPeer, public ContainerPeer {};

class LabelPeer : public ControlPeer {
 public:
  // Labels start left-aligned.
  virtual void AlignRight() = 0;
};

class FormWindowPeer : public ContainerPeer {
 public:
  virtual void SetCaption(std::u16string_view caption) = 0;
  virtual void SetClientSize(int widthTwips, int heightTwips) = 0;
  // The first family the system has is used.
  virtual void SetFont(const std::vector<std::u16string_view>& families, double pointSize) = 0;
  // The Tab key walks the controls in this order, passing over those that take no focus.
  virtual void SetTabOrder(const std::vector<ControlPeer*>& order) = 0;
  // Centred on the screen, with the program's icon.
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual bool Shown() const = 0;
};

std::unique_ptr<TextBoxPeer> MakePeer(TextBox& owner);
std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox& owner);
std::unique_ptr<ComboBoxPeer> MakePeer(ComboBox& owner);
std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner);
std::unique_ptr<CommandButtonPeer> MakePeer(CommandButton& owner);
std::unique_ptr<FramePeer> MakePeer(Frame& owner);
std::unique_ptr<LabelPeer> MakePeer(Label& owner);
std::unique_ptr<FormWindowPeer> MakePeer(FormWindow& owner);

// The message box's buttons by their answer codes (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore,
// 6 Yes, 7 No), in the order they stand.
struct NativeMessage {
  std::u16string_view prompt;
  std::u16string_view title;
  std::int32_t icon;  // 0, or 16 critical, 32 question, 48 exclamation, 64 information
  std::vector<std::int16_t> buttons;
  std::size_t defaultButton;  // an index into buttons
};

// Shows the message modally and answers the code of the button pressed, or 0 when the box was
// closed without one.
std::int16_t ShowNativeMessageBox(const NativeMessage& message);

}  // namespace mireva
