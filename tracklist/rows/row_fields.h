#pragma once
#include <string>

#include "tracklist/audio/tag_texts.h"
#include "tracklist/rows/row_format.h"

// The field a name between percent signs names, in any letter case; false for none.
bool RowFieldNamed(const std::string& name, RowField& field);

// The field's text for the file at `path` whose tags are these.
std::string RowFieldText(RowField field, const TagTexts& tags, const std::string& path);
