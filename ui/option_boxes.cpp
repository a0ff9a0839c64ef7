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
    if (const OptionBox* box = OptionBoxOf(control)) box->option(List.Options) = checked;
}

void Tform1::Edit2Change() { List.Options.rateText = Edit2->Text(); }

void Tform1::Edit3Change() { List.Options.format.countText = Edit3->Text(); }

void Tform1::ShowOptions() {
    for (const OptionBox& box : OptionBoxes()) CheckBoxOf(box.design.id)->SetChecked(box.option(List.Options));
    Edit2->SetText(List.Options.rateText);
    Edit3->SetText(List.Options.format.countText);
    RowsByTags->SetChecked(List.Options.rows.byTags);
    RowFormatEdit->SetText(List.Options.rows.format);
}
