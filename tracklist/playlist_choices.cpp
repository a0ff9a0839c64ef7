/*
 * Equality over all six choices; a new field must join it to count.
 */
#include "tracklist/playlist_choices.h"

bool PlaylistChoices::operator==(const PlaylistChoices& o) const {
    return paths == o.paths && folder == o.folder && prefix == o.prefix && separator == o.separator &&
           text == o.text && lineEnd == o.lineEnd;
}
