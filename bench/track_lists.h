#pragma once
// Track lists for the sort benchmarks, from a seeded generator, as long as asked
// (the literal exchange loops take minutes past 10,001 entries; the window holds 1,000,000).
#include <random>
#include <string>

#include "tracklist/store.h"
#include "tracklist/text.h"

// Entries as a search with "Add Sub" and "Upcase Dir" builds them: a shared
// directory prefix, one of 200 artist directories, a track name, a duration.
inline TrackStore RealisticList(std::mt19937& random, int entries) {
    TrackStore store;
    for (int i = 0; i < entries; ++i) {
        const std::string dir = "C:\\MUSIC\\COLLECTION\\ARTIST " + std::to_string(random() % 200) + "\\";
        const std::string name = "Track " + std::to_string(random() % 100000) + " - Some Title.mp3";
        const unsigned seconds = 60 + random() % 540;
        store.Add("c:\\music\\collection\\" + std::to_string(i) + ".mp3", dir + name + EntryDuration(seconds), 0);
        if (random() % 2) store.Mark(i);
    }
    return store;
}

// The same file found many times over: 20 different texts, every path distinct.
inline TrackStore ManyEqualTexts(std::mt19937& random, int entries) {
    TrackStore store;
    for (int i = 0; i < entries; ++i) {
        store.Add("c:\\music\\same\\" + std::to_string(i) + ".mp3",
                  "C:\\MUSIC\\SAME\\song " + std::to_string(random() % 20) + ".mp3 [03:20]", 0);
        if (random() % 2) store.Mark(i);
    }
    return store;
}
