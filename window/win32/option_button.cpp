// The option button as a BS_RADIOBUTTON whose group is the option buttons of its frame. The
// buttons of a group need not be neighbours in the Tab order (the target row stands between
// OptTo(0) and OptTo(1)), so the group is kept here rather than by WS_GROUP: choosing one clears
// the others, only the chosen one is a Tab stop, and the arrow keys move to the next and choose it.
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "window/option_button.h"
#include "window/win32/win32_control.h"

namespace mireva {
namespace {

class Win32OptionButton : public Win32Control<OptionButtonPeer> {
 public:
  explicit Win32OptionButton(OptionButton& owner)
      : Win32Control(WC_BUTTONW, ROLE_SYSTEM_RADIOBUTTON, BS_RADIOBUTTON), owner_(owner) {}

  void SetCaption(std::u16string_view caption) override {
    SetWindowTextW(Handle(), Wide(caption).c_str());
  }
  bool Chosen() const override { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChosen(bool chosen) override {
    for (Win32OptionButton* option : Group()) {
      const bool on = option == this ? chosen : chosen ? false : option->Chosen();
      SendMessageW(option->Handle(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
      option->ChangeStyle(WS_TABSTOP, on ? WS_TABSTOP : 0);
    }
  }

  void Notify(WORD code) override {
    if (code != BN_CLICKED) return;
    SetChosen(true);
    if (owner_.Click) owner_.Click();
  }

 private:
  // The option buttons of this one's frame, in Tab order.
  std::vector<Win32OptionButton*> Group() const {
    std::vector<Win32OptionButton*> group;
    for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
      if (auto* option = dynamic_cast<Win32OptionButton*>(Win32Side::Of(sibling))) {
        group.push_back(option);
      }
    }
    return group;
  }

  // The next enabled button of the group, forward or back, round from the end to the start.
  Win32OptionButton* Neighbour(bool forward) const {
    const std::vector<Win32OptionButton*> group = Group();
    const std::size_t count = group.size();
    std::size_t at = 0;
    while (at < count && group[at] != this) ++at;
    for (std::size_t step = 1; step < count; ++step) {
      Win32OptionButton* option = group[(at + (forward ? step : count - step)) % count];
      if (IsWindowEnabled(option->Handle())) return option;
    }
    return nullptr;
  }

  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_GETDLGCODE:
        // The arrow keys come here rather than to the dialog manager's own groups.
        return DLGC_BUTTON | DLGC_WANTARROWS;
      case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_RIGHT || wParam == VK_DOWN) {
          if (Win32OptionButton* next = Neighbour(wParam == VK_RIGHT || wParam == VK_DOWN)) {
            // Chosen before it takes the focus, so the focus brings no second click.
            if (!next->Chosen()) next->Notify(BN_CLICKED);
            ::SetFocus(next->Handle());
          }
          return 0;
        }
        break;
    }
    return PassOn(message, wParam, lParam);
  }

  OptionButton& owner_;
};

}  // namespace

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<Win32OptionButton>(owner);
}

}  // namespace mireva
