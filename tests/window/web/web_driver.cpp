// The user as puppeteer gives one, from the browser test runner: real keys and clicks through
// Chromium's input pipeline, so the browser does what it does for a person (edits, maxlength,
// Tab, the radio groups' arrow keys). The test is suspended (Asyncify) while the runner acts and
// the page handles the events.
#include <emscripten.h>

#include "tests/window/drawn_color.h"
#include "tests/window/driver.h"
#include "window/web/web_element.h"
#include "window/web/web_text.h"

namespace mireva {
namespace {

using emscripten::EM_VAL;
using emscripten::val;

// clang-format off
EM_ASYNC_JS(void, UserType, (EM_VAL text), { await mirevaType(Emval.toValue(text)); });
EM_ASYNC_JS(void, UserPress, (const char* keys), { await mirevaPress(UTF8ToString(keys)); });
EM_ASYNC_JS(void, UserClick, (EM_VAL element), {
  const box = Emval.toValue(element).getBoundingClientRect();
  await mirevaClick(box.left + box.width / 2, box.top + box.height / 2);
});
EM_ASYNC_JS(void, WriteClipboard, (EM_VAL text), {
  await navigator.clipboard.writeText(Emval.toValue(text));
});
EM_ASYNC_JS(EM_VAL, ReadClipboard, (), {
  return Emval.toHandle(await navigator.clipboard.readText());
});
EM_ASYNC_JS(int, WaitForPageFocus, (), {
  for (let i = 0; i < 200 && !document.hasFocus(); ++i) {
    await new Promise(function(resolve) { setTimeout(resolve, 10); });
  }
  return document.hasFocus();
});
EM_ASYNC_JS(void, LetEventsRun, (), {
  await new Promise(function(resolve) { setTimeout(resolve, 0); });
});
// Whether the element cancels an arrow key sent to it; the key itself does nothing.
EM_JS(int, CancelsArrowKey, (EM_VAL element), {
  const key = new KeyboardEvent('keydown', {key: 'ArrowDown', cancelable: true});
  Emval.toValue(element).dispatchEvent(key);
  return key.defaultPrevented;
});
// The colour the element's background is drawn in, 0x00BBGGRR.
EM_JS(int, DrawnBackground, (EM_VAL element), {
  const rgb = getComputedStyle(Emval.toValue(element)).backgroundColor.match(/[0-9]+/g).map(Number);
  return rgb[0] | rgb[1] << 8 | rgb[2] << 16;
});
// clang-format on

// Keys as puppeteer names them, modifiers first.
const char* KeysOf(Key key) {
  switch (key) {
    case Key::Tab:
      return "Tab";
    case Key::BackTab:
      return "Shift+Tab";
    case Key::Enter:
      return "Enter";
    case Key::Escape:
      return "Escape";
    case Key::Space:
      return "Space";
    case Key::Backspace:
      return "Backspace";
    case Key::Delete:
      return "Delete";
    case Key::Left:
      return "ArrowLeft";
    case Key::Right:
      return "ArrowRight";
    case Key::Up:
      return "ArrowUp";
    case Key::Down:
      return "ArrowDown";
    case Key::Home:
      return "Home";
    case Key::End:
      return "End";
    case Key::ShiftLeft:
      return "Shift+ArrowLeft";
    case Key::ShiftEnd:
      return "Shift+End";
    case Key::CtrlA:
      return "Control+KeyA";
    case Key::CtrlC:
      return "Control+KeyC";
    case Key::CtrlV:
      return "Control+KeyV";
    case Key::CtrlX:
      return "Control+KeyX";
    case Key::CtrlZ:
      return "Control+KeyZ";
    case Key::CtrlShiftZ:
      return "Control+Shift+KeyZ";
    case Key::CtrlY:
      return "Control+KeyY";
  }
  return "";
}

val ActiveElement() {
  return val::global("document")["activeElement"];
}

// What the browser draws a CSS system colour as, on an element of its own.
std::uint32_t SystemColor(const char* name) {
  val probe = val::global("document").call<val>("createElement", std::string("div"));
  probe["style"].set("backgroundColor", std::string(name));
  val::global("document")["body"].call<void>("append", probe);
  const auto color = static_cast<std::uint32_t>(DrawnBackground(probe.as_handle()));
  probe.call<void>("remove");
  return color;
}

class WebUserDriver : public UserDriver {
 public:
  explicit WebUserDriver(FrmTavik& form)
      : form_(form),
        windowBackground_(SystemColor("Field")),
        buttonFace_(SystemColor("ButtonFace")) {}

  bool WaitUntilActive() override { return form_.Form.Shown() && WaitForPageFocus(); }

  void Type(std::u16string_view text) override { UserType(JsText(text).as_handle()); }
  void Press(Key key) override { UserPress(KeysOf(key)); }
  void Click(const Control& control) override { UserClick(WebElement(control).as_handle()); }
  bool HasFocus(const Control& control) const override {
    return ActiveElement() == WebElement(control);
  }

  void SetClipboard(std::u16string_view text) override { WriteClipboard(JsText(text).as_handle()); }
  std::u16string Clipboard() const override { return FromJs(val::take_ownership(ReadClipboard())); }

  // Esc shuts a list that is open and does nothing to one that is shut.
  void CloseOpenList() override {
    if (ActiveElement()["tagName"].as<std::string>() == "SELECT") UserPress("Escape");
  }
  void Settle() override { LetEventsRun(); }

  std::uint32_t ShownBackColor(const Control& field) const override {
    return NeutralColor(static_cast<std::uint32_t>(DrawnBackground(WebElement(field).as_handle())),
                        windowBackground_, buttonFace_);
  }
  // A control in a disabled fieldset is disabled with it.
  bool ShownEnabled(const Control& control) const override {
    return !WebElement(control).call<bool>("matches", std::string(":disabled"));
  }
  // A list's lock is no state of the DOM's: a locked list cancels a key that would change it.
  bool ShownLocked(const Control& field) const override {
    const val element = WebElement(field);
    if (!dynamic_cast<const ComboBox*>(&field)) return element["readOnly"].as<bool>();
    return CancelsArrowKey(element.as_handle());
  }
  // An input without a limit of ours has -1.
  int ShownMaxLength(const TextBox& box) const override {
    const int length = WebElement(box)["maxLength"].as<int>();
    return length < 0 ? 0 : length;
  }
  bool ShownChosen(const OptionButton& option) const override {
    return WebElement(option)["checked"].as<bool>();
  }

 private:
  FrmTavik& form_;
  const std::uint32_t windowBackground_, buttonFace_;
};

}  // namespace

std::unique_ptr<UserDriver> MakeUserDriver(FrmTavik& form) {
  return std::make_unique<WebUserDriver>(form);
}

}  // namespace mireva
