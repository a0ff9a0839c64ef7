// The options' check boxes and fields: each tells the list its own state when
// the user changes it, and all show what the list holds after start-up.
#include "ui/control_ids.h"
#include "ui/form.h"
#include "ui/option_rows.h"

namespace {
CheckBox* AsCheckBox(CheckBox* box) { return box; }
template <class Other>
CheckBox* AsCheckBox(Other*) {
    return nullptr;
}
}  // namespace

CheckBox* Tform1::CheckBoxOf(int id) const {
#define TARVOLIN_CHECK_BOX(Type, name) \
    if (id == control_id::name) return AsCheckBox(name);
    TARVOLIN_FORM_FIELDS(TARVOLIN_CHECK_BOX)
#undef TARVOLIN_CHECK_BOX
    return nullptr;
}

void Tform1::OptionBoxClick(int control, bool checked) {
    if (const OptionBox* box = OptionBoxOf(control)) List.SetOption(box->option, checked);
}

void Tform1::Edit2Change() { List.SetRateText(Edit2->Text()); }

void Tform1::Edit3Change() { List.SetCountText(Edit3->Text()); }

void Tform1::ShowOptions() {
    const ListOptions& options = List.Options();
    for (const OptionBox& box : OptionBoxes()) CheckBoxOf(box.design.id)->SetChecked(box.option.In(options));
    Edit2->SetText(options.rateText);
    Edit3->SetText(options.format.countText);
    RowsByTags->SetChecked(options.rows.byTags);
    RowFormatEdit->SetText(options.rows.format);
}
