// The entry box as an <input>.
#include "window/text_box.h"

#include "window/web/web_color.h"
#include "window/web/web_control.h"

namespace mireva {
namespace {

using emscripten::val;

enum Event { kInput, kFocus, kMouseDown, kPaste };

class WebTextBox : public WebControl<TextBoxPeer> {
 public:
  explicit WebTextBox(TextBox& owner) : WebControl(CreateElement("input")), owner_(owner) {
    val input = Element();
    input.set("type", std::string("text"));
    input.set("autocomplete", std::string("off"));
    input.set("spellcheck", false);
    // Browsers have no switch that keeps an input method off; a numeric keyboard is the most a
    // page can ask for.
    input.set("inputMode", std::string("numeric"));
    Listen(input, "input", kInput);
    Listen(input, "focus", kFocus);
    Listen(input, "mousedown", kMouseDown);
    Listen(input, "paste", kPaste);
  }

  std::u16string Text() const override { return FromJs(Element()["value"]); }
  // The DOM raises no input event for a write from code, so the write raises Change itself.
  void SetText(const std::u16string& text) override {
    Element().set("value", JsText(text));
    RaiseChange();
  }
  void SetBackColor(FieldColor color) override {
    Element()["style"].set("backgroundColor", CssColor(color));
  }
  void SetLocked(bool locked) override { Element().set("readOnly", locked); }
  void SetMaxLength(int length) override { Element().set("maxLength", length); }

  int SelStart() const override { return Element()["selectionStart"].as<int>(); }
  void SetSelStart(int start) override { Element().call<void>("setSelectionRange", start, start); }
  int SelLength() const override {
    return Element()["selectionEnd"].as<int>() - Element()["selectionStart"].as<int>();
  }
  void SetSelLength(int length) override {
    const int start = SelStart();
    Element().call<void>("setSelectionRange", start, start + length);
  }
  // The page's undo history does not take the program's edits.
  bool InsertAsTyped(const std::u16string&) override { return false; }

  void HandleEvent(int kind, val event) override {
    switch (kind) {
      case kInput:
        // The browser's undo and redo bring back texts without regard to the length.
        RaiseChange();
        CutToMaxLength();
        break;
      case kFocus:
        if (owner_.GotFocus) owner_.GotFocus();
        break;
      case kMouseDown:
        TakeFocusKeepingTheSelection(event);
        break;
      case kPaste:
        Paste(event);
        break;
    }
  }

 private:
  void RaiseChange() {
    if (owner_.Change) owner_.Change();
  }

  // A click that brings the focus in keeps the whole text that entering selects, so the next
  // digit replaces it; a click in a box that has the focus places the caret as usual.
  void TakeFocusKeepingTheSelection(val event) {
    val input = Element();
    if (event["button"].as<int>() != 0 || input["disabled"].as<bool>()) return;
    if (val::global("document")["activeElement"] == input) return;
    event.call<void>("preventDefault");
    input.call<void>("focus");
  }

  // By key, by the menu or by the middle button: the box takes the text as a whole.
  void Paste(val event) {
    event.call<void>("preventDefault");
    owner_.Paste(FromJs(event["clipboardData"].call<val>("getData", std::string("text"))));
  }

  void CutToMaxLength() {
    const std::size_t length = static_cast<std::size_t>(owner_.MaxLength());
    if (length > 0 && Text().size() > length) owner_.SetText(Text().substr(0, length));
  }

  TextBox& owner_;
};

}  // namespace

std::unique_ptr<TextBoxPeer> MakePeer(TextBox& owner) {
  return std::make_unique<WebTextBox>(owner);
}

}  // namespace mireva
