/*
 * Finds `moov` among the top-level boxes and takes from it the tags and the playing time of a
 * sound track. The time comes from the track's own clock, cut by its edit list; the movie's clock
 * serves only to turn edit lengths into seconds. A small `moov` is first copied to memory and the
 * same helpers run on the copy, so a box's offsets must always belong to the source passed along
 * with it.
 */
#include "tracklist/audio/mp4_reader.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/mp4_boxes.h"
#include "tracklist/audio/mp4_tags.h"

namespace {

constexpr uint32_t kMostEdits = 64;
constexpr uint64_t kMostHeldMoov = 1024 * 1024;  // a `moov` up to this size is read whole, in one read

// `mvhd` and `mdhd` alike: a timescale and a duration counted in it.
struct Clock {
    uint64_t timescale = 0;
    uint64_t duration = 0;
};

// Version 1 has 64-bit creation and modification times, which put the timescale at 4 + 8 + 8 = 20;
// with 32-bit times it is at 12. A body too short leaves the timescale 0, which callers treat as
// no clock.
Clock ReadClock(ByteSource& source, const Mp4Box& box) {
    Clock clock;
    const std::vector<uint8_t> body = ReadClamped(source, box.body, 32);
    if (body.size() < 20) return clock;
    if (body[0] == 1) {
        if (body.size() < 32) return clock;
        clock.timescale = BigEndian(body.data() + 20, 4);
        clock.duration = BigEndian64(body.data() + 24);
    } else {
        clock.timescale = BigEndian(body.data() + 12, 4);
        clock.duration = BigEndian(body.data() + 16, 4);
    }
    return clock;
}

// What an edit list keeps of a track: the media time its first kept edit
// starts at, and the length of its kept edits in the movie's timescale.
struct Edits {
    bool found = false;
    uint64_t mediaStart = 0;
    uint64_t movieLength = 0;
};

Edits ReadEdits(ByteSource& source, const Mp4Box& elst) {
    Edits edits;
    const std::vector<uint8_t> head = ReadClamped(source, elst.body, 8);
    if (head.size() < 8) return edits;
    const bool wide = head[0] == 1;
    const size_t entrySize = wide ? 20 : 12;
    const uint32_t count = std::min(BigEndian(head.data() + 4, 4), kMostEdits);
    const std::vector<uint8_t> entries = ReadClamped(source, elst.body + 8, count * entrySize);
    // Only whole entries are used, so a count larger than the box source can supply does no more
    // than end the loop early.
    for (size_t at = 0; entries.size() - at >= entrySize; at += entrySize) {
        const uint64_t length = wide ? BigEndian64(&entries[at]) : BigEndian(&entries[at], 4);
        const uint64_t start = wide ? BigEndian64(&entries[at + 8]) : BigEndian(&entries[at + 4], 4);
        const bool empty = wide ? start == ~uint64_t{0} : start == 0xFFFFFFFFu;  // a pause, no media
        if (empty) continue;
        if (!edits.found) edits.mediaStart = start;
        edits.found = true;
        edits.movieLength += length;
    }
    return edits;
}

bool IsSoundTrack(ByteSource& source, const Mp4Box& mdia) {
    Mp4Box hdlr;
    if (!FindMp4Child(source, mdia, "hdlr", hdlr)) return false;
    // The handler type follows four bytes of version and flags and four more bytes.
    const std::vector<uint8_t> body = ReadClamped(source, hdlr.body, 12);
    return body.size() == 12 && std::memcmp(body.data() + 8, "soun", 4) == 0;
}

// The seconds of the first sound track of `moov`; false without one.
bool SoundTrackSeconds(ByteSource& source, const Mp4Box& moov, const Clock& movie, double& seconds) {
    bool found = false;
    EachMp4Box(source, moov.body, moov.end, [&](const Mp4Box& trak) {
        Mp4Box mdia, mdhd, edts, elst;
        // Returning true moves on to the next box, so a track lacking any of these is passed over.
        if (!trak.Is("trak") || !FindMp4Child(source, trak, "mdia", mdia) || !IsSoundTrack(source, mdia) ||
            !FindMp4Child(source, mdia, "mdhd", mdhd))
            return true;
        const Clock media = ReadClock(source, mdhd);
        if (media.timescale == 0) return true;
        Edits edits;
        if (FindMp4Child(source, trak, "edts", edts) && FindMp4Child(source, edts, "elst", elst))
            edits = ReadEdits(source, elst);
        // The `min` keeps the unsigned subtraction from wrapping when the edit starts past the end
        // of the media. With 442368 units at 44100 and a start of 2112, 440256 remain, or about
        // 9.98 s.
        const uint64_t kept = media.duration - std::min(edits.mediaStart, media.duration);
        seconds = static_cast<double>(kept) / media.timescale;
        // Edits may shorten the time but never lengthen it: 9960 at a movie timescale of 1000
        // brings 9.98 s down to 9.96.
        if (edits.movieLength > 0 && movie.timescale > 0)
            seconds = std::min(seconds, static_cast<double>(edits.movieLength) / movie.timescale);
        found = true;
        return false;
    });
    return found;
}

// The length and tags that `moov` holds.
AudioInfo ReadMoov(ByteSource& source, const Mp4Box& moov) {
    AudioInfo info;
    info.Tags = ReadMp4Tags(source, moov);
    Mp4Box mvhd;
    Clock movie;
    if (FindMp4Child(source, moov, "mvhd", mvhd)) movie = ReadClock(source, mvhd);
    info.HasDuration = SoundTrackSeconds(source, moov, movie, info.Seconds);
    return info;
}

}  // namespace

AudioInfo ReadMp4Info(ByteSource& source) {
    Mp4Box moov;
    if (!FindMp4Box(source, 0, source.Size(), "moov", moov)) return AudioInfo{};
    const uint64_t size = moov.end - moov.start;
    if (size > kMostHeldMoov) return ReadMoov(source, moov);
    HeldBytes held(ReadClamped(source, moov.start, static_cast<size_t>(size)));
    Mp4Box inHeld = moov;
    // Offsets are rebased to the copy: a `moov` at 5000 with its body at 5008 gets body 8. The end
    // is the size actually held, which can be less than asked for.
    inHeld.start = 0;
    inHeld.body = moov.body - moov.start;
    inHeld.end = held.Size();
    return ReadMoov(held, inHeld);
}
