/*
 * Turns control IDs into names and back, using a table made from the same list as the IDs.
 */
#include "ui/control_ids.h"

#include <cstring>

namespace control_id {
namespace {

#define TARVOLIN_NAME(name) #name,
const char* const kNames[] = {TARVOLIN_CONTROLS(TARVOLIN_NAME)};
#undef TARVOLIN_NAME

static_assert(sizeof kNames / sizeof kNames[0] == 59, "the window holds 59 controls");

}  // namespace

const char* Name(int id) {
    if (id == Form) return "form1";
    if (id <= Form || id >= End) return nullptr;
    // Form has no row in the table, so ListBox1 with ID 101 is row 0.
    return kNames[id - Form - 1];
}

int ByName(const char* name) {
    // Ends before End, where Name gives a null that strcmp must not get.
    for (int id = Form; id < End; ++id)
        if (std::strcmp(Name(id), name) == 0) return id;
    return 0;
}

}  // namespace control_id
