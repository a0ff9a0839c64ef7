/*
 * Joins the messages of one change into a single text.
 */
#include "tracklist/list_view.h"

void Tell(LeftOut& leftOut, const std::string& message) {
    if (!message.empty()) leftOut.message += (leftOut.message.empty() ? "" : "\n\n") + message;
}
