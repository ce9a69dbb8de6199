// What the in-memory controls keep is what the window set. The suites read the window's own
// controls, so a peer that dropped a colour, a lock, a length, a choice or an enabled state would
// pass them.
#include "window/headless/headless_controls.h"
#include "tests/window/window_fixture.h"

namespace mireva {
namespace {

using HeadlessControlsTest = WindowTest;

template <class Peer>
const Peer& PeerOf(const Control& control) {
  return dynamic_cast<const Peer&>(control.Peer());
}

// In each mode, and with the red of a warning: the base year is at fault in an empty window.
TEST_F(HeadlessControlsTest, KeepWhatTheWindowSetInEachMode) {
  for (OptionButton* mode : {&form->OptTo[1], &form->OptTo[0]}) {
    Click(*mode);
    Click(form->CmdCal);
    SCOPED_TRACE(mode == &form->OptTo[0] ? "span" : "period");
    ASSERT_EQ(form->TxtYMD[0].BackColor(), kRed);
    for (TextBox* box : form->EntryBoxes()) {
      const auto& peer = PeerOf<HeadlessTextBox>(*box);
      EXPECT_EQ(peer.BackColor(), FieldColorOf(box->BackColor()));
      EXPECT_EQ(peer.Locked(), box->Locked());
      EXPECT_EQ(peer.MaxLength(), box->MaxLength());
      EXPECT_EQ(peer.Enabled(), box->Enabled());
    }
    for (const ComboBox* combo : {&form->CmbToTime, &form->CmbToFB}) {
      const auto& peer = PeerOf<HeadlessComboBox>(*combo);
      EXPECT_EQ(peer.BackColor(), FieldColorOf(combo->BackColor()));
      EXPECT_EQ(peer.Locked(), combo->Locked());
      EXPECT_EQ(peer.Enabled(), combo->Enabled());
    }
    const auto& result = PeerOf<HeadlessResultBox>(form->TxtRslt);
    EXPECT_EQ(result.BackColor(), FieldColor::ButtonFace);
    EXPECT_TRUE(result.Locked());
    for (const OptionButton* option :
         {&form->OptTo[0], &form->OptTo[1], &form->OptDec[0], &form->OptDec[1], &form->OptDec[2]}) {
      EXPECT_EQ(PeerOf<HeadlessOptionButton>(*option).Chosen(), option->Value() == -1);
    }
    for (const Control* shut :
         {static_cast<const Control*>(&form->FraDec), static_cast<const Control*>(&form->CmdNow[1]),
          static_cast<const Control*>(&form->OptDec[2])}) {
      EXPECT_EQ(PeerOf<HeadlessControl>(*shut).Enabled(), shut->Enabled());
    }
  }
}

}  // namespace
}  // namespace mireva
