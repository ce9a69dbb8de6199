#include "check/check_input.h"

namespace mireva {

namespace {

constexpr std::u16string_view kBadDate = u"日付の入力が不正です";
constexpr std::u16string_view kBadTime = u"時間の入力が不正です";
constexpr std::u16string_view kNoPeriod = u"期間が未入力です";
constexpr std::u16string_view kInputError = u"入力エラー";

// The field turns red only once the modal warning is closed, and then takes the focus.
void Warn(const InputForm& form, std::u16string_view text, EntryField& field) {
  MdlCom::ShowMessage(form.messageBox, text, 2, 0, kInputError, 0);
  field.SetBackColor(kRed);
  field.SetFocus();
}

// A check code of -k names the k-th field of the triple that starts at `offset`.
int FieldAtFault(int offset, std::int16_t code) {
  return offset - code - 1;
}

}  // namespace

std::int16_t CheckInput(const InputForm& form) {
  const std::int16_t last = form.spanMode ? 3 : 0;

  // Takes away the red of an earlier warning.
  for (int i = 0; i <= last + 2; ++i) {
    form.ymd[i]->SetBackColor(kWindowBackground);
    form.hns[i]->SetBackColor(kWindowBackground);
  }
  form.toTime->SetBackColor(kWindowBackground);

  if (CheckDateTimeFields(form, last) != 0) return -1;

  if (!form.spanMode && form.toTime->Text().empty()) {
    Warn(form, kNoPeriod, *form.toTime);
    return -1;
  }
  return 0;
}

std::int16_t CheckDateTimeFields(const InputForm& form, std::int16_t last) {
  for (int o = 0; o <= last; o += 3) {
    const std::int16_t date =
        MdlCom::CheckDate(form.ymd[o]->Text(), form.ymd[o + 1]->Text(), form.ymd[o + 2]->Text());
    if (date != 0) {
      Warn(form, kBadDate, *form.ymd[FieldAtFault(o, date)]);
      return -1;
    }

    // Each write raises the field's change handling, which may move the focus on.
    for (int i = o; i <= o + 2; ++i) {
      if (form.hns[i]->Text().empty()) form.hns[i]->SetText(u"00");
    }

    // Read again: the texts are as the writes left them.
    const std::int16_t time =
        MdlCom::CheckTime(form.hns[o]->Text(), form.hns[o + 1]->Text(), form.hns[o + 2]->Text());
    if (time != 0) {
      Warn(form, kBadTime, *form.hns[FieldAtFault(o, time)]);
      return -1;
    }
  }
  return 0;
}

}  // namespace mireva
