// The label as a STATIC control that takes no focus; no character in it marks an access key.
#include <windows.h>

#include <commctrl.h>

#include "window/label.h"
#include "window/win32/win32_control.h"

namespace mireva {
namespace {

class Win32Label : public Win32Control<LabelPeer> {
 public:
  Win32Label() : Win32Control(WC_STATICW, ROLE_SYSTEM_STATICTEXT, SS_LEFT | SS_NOPREFIX) {}

  void SetCaption(std::u16string_view caption) override {
    SetWindowTextW(Handle(), Wide(caption).c_str());
  }
  void AlignRight() override { ChangeStyle(SS_TYPEMASK, SS_RIGHT); }
};

}  // namespace

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<Win32Label>();
}

}  // namespace mireva
