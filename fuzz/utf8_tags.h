#pragma once
#include "platform/utf8.h"
#include "tracklist/audio/tag_texts.h"

// Every text of the tags is well-formed UTF-8.
inline bool TagsAreUtf8(const TagTexts& tags) {
    for (const TagField field : kTagFields)
        if (!IsValidUtf8(TagText(tags, field))) return false;
    return true;
}
