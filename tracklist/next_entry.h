#pragma once
#include "platform/random.h"
#include "tracklist/find/list_filter.h"
#include "tracklist/store.h"

// Moves the current entry on: the next in list order (the first after the
// last), or in random mode one not yet played. Returns true when random mode
// found every entry played and cleared the marks first, so the rows must be
// shown again.
bool NextEntry(TrackStore& store, bool random, RandomGenerator& generator);
// The same among the entries the filter shows while it is on and shows any.
bool NextEntry(TrackStore& store, const ListFilter& shown, bool random, RandomGenerator& generator);
