/*
 * Runs ReadMp3Info over MP3 data built in memory and checks that title and artist come out as
 * UTF-8, whatever tag version or text encoding carries them. Each row of the table puts tag bytes
 * before or after one fixed run of audio frames and states the two texts expected. The constants
 * spell the same word or symbol in several encodings, so rows of different versions share one
 * expected value. The duration is checked with each row as well, because a tag whose size is
 * misread would spoil the audio that follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/mp3_info.h"

using namespace mp3bytes;

namespace {

const std::string kStream = Frames(kMpeg1L3At128, kLength128, 10);

// The size is passed because these texts hold NUL bytes. Built from the pointer alone, a Latin-1
// text would be empty, since its encoding byte is itself a NUL.
std::string Text(const char* bytes, size_t size) { return std::string(bytes, size); }

// "Café" in each ID3v2 text encoding, and in UTF-8 as the reader must give it.
const std::string kCafeLatin1 = Text("\0Caf\xE9\0", 6);
// The literal is split after \xFE because a hex escape swallows the hex digits that follow it, and
// C is one. The 13 bytes are 1 for the encoding, 2 for the byte order mark, 8 for four characters
// and 2 for the terminator.
const std::string kCafeUtf16Le = Text("\1\xFF\xFE" "C\0a\0f\0\xE9\0\0\0", 13);
// Same encoding byte, opposite byte order mark, and no terminator: the text has to end where the
// frame does.
const std::string kCafeUtf16BeMarked = Text("\1\xFE\xFF\0C\0a\0f\0\xE9", 11);
// Encoding 2 is big-endian by definition and carries no byte order mark.
const std::string kCafeUtf16Be = Text("\2\0C\0a\0f\0\xE9\0\0", 11);
const std::string kCafeUtf8 = Text("\3Caf\xC3\xA9\0\0", 8);
const std::string kCafe = "Caf\xC3\xA9";
// U+1F600 as a UTF-16 surrogate pair, big- and little-endian.
const std::string kGrinBe = Text("\2\xD8\x3D\xDE\x00", 5);
// The pair D83D DE00 stands for 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
const std::string kGrinLe = Text("\1\xFF\xFE\x3D\xD8\x00\xDE", 7);
const std::string kGrin = "\xF0\x9F\x98\x80";
// Latin-1 "ÿà": a false sync that unsynchronisation breaks up.
const std::string kSync = Text("\0\xFF\xE0", 3);
const std::string kSyncUtf8 = "\xC3\xBF\xC3\xA0";

// Puts the Latin-1 encoding byte, zero, in front of the text.
std::string Latin1(const std::string& text) { return '\0' + text; }

// A v2.4 frame, unsynchronised by itself, with the data length indicator in front.
std::string V24UnsyncFrame(const std::string& id, const std::string& body) {
    // The indicator holds the size before unsynchronisation: 3 for kSync, although the zero byte
    // put in after \xFF makes the stored text 4 bytes long. The two bits of 0x03 announce the
    // indicator and the unsynchronisation.
    return Id3v2Frame(4, id, Synchsafe(static_cast<uint32_t>(body.size())) + Unsynchronise(body), 0x03);
}

struct Case {
    const char* name;
    // Bytes placed directly before and after the audio; an empty string means no tag on that side.
    std::string leading, trailing;
    std::string title, artist;
};

}  // namespace

TEST(Mp3Titles, TitleAndArtistOfEveryTagVersionAndTextEncodingComeOutAsUtf8) {
    // ID3v1 fields have no encoding byte; the reader is expected to take \xE9 as Latin-1.
    const std::string v1 = Id3v1Tag("Old Song", "Caf\xE9");
    // The two extended headers count their size differently. In v2.3 the size leaves out its own
    // four bytes, so a 6 is followed by 6 more bytes; in v2.4 it includes them, so a 6 is followed
    // by only 2.
    const Case cases[] = {
        {"v2.2 Latin-1", Id3v2Tag(2, 0, Id3v2Frame(2, "TT2", kCafeLatin1) + Id3v2Frame(2, "TP1", Latin1("Band"))), "",
         kCafe, "Band"},
        {"v2.2 UTF-16", Id3v2Tag(2, 0, Id3v2Frame(2, "TP1", kCafeUtf16Le) + Id3v2Frame(2, "TT2", kGrinLe)), "",
         kGrin, kCafe},
        {"v2.3 UTF-16 little-endian", Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", kCafeUtf16Le)), "", kCafe, ""},
        {"v2.3 UTF-16 big-endian", Id3v2Tag(3, 0, Id3v2Frame(3, "TPE1", kCafeUtf16BeMarked)), "", "", kCafe},
        {"v2.4 UTF-16BE", Id3v2Tag(4, 0, Id3v2Frame(4, "TIT2", kCafeUtf16Be) + Id3v2Frame(4, "TPE1", kGrinBe)), "",
         kCafe, kGrin},
        {"v2.4 UTF-8", Id3v2Tag(4, 0, Id3v2Frame(4, "TPE1", kCafeUtf8) + Id3v2Frame(4, "TIT2", kCafeLatin1)), "",
         kCafe, kCafe},
        {"trailing NULs and a second value",
         Id3v2Tag(4, 0, Id3v2Frame(4, "TIT2", Text("\0Song\0\0\0", 8)) + Id3v2Frame(4, "TPE1", Text("\3A\0B", 4))),
         "", "Song", "A"},
        {"v2.3 unsynchronised as a whole",
         Id3v2Tag(3, 0x80, Unsynchronise(Id3v2Frame(3, "TIT2", kSync) + Id3v2Frame(3, "TPE1", kSync))), "",
         kSyncUtf8, kSyncUtf8},
        {"v2.2 unsynchronised as a whole",
         Id3v2Tag(2, 0x80, Unsynchronise(Id3v2Frame(2, "TT2", kSync) + Id3v2Frame(2, "TP1", Latin1("Band")))), "",
         kSyncUtf8, "Band"},
        {"v2.4 frames unsynchronised",
         Id3v2Tag(4, 0, V24UnsyncFrame("TIT2", kSync) + V24UnsyncFrame("TPE1", Latin1("Band"))), "", kSyncUtf8,
         "Band"},
        {"v2.4 unsynchronised as a whole",
         Id3v2Tag(4, 0x80, V24UnsyncFrame("TPE1", kSync) + V24UnsyncFrame("TIT2", Latin1("Song"))), "", "Song",
         kSyncUtf8},
        {"v2.3 extended header",
         Id3v2Tag(3, 0x40, BigEndian(6, 4) + std::string(6, '\xEE') + Id3v2Frame(3, "TIT2", Latin1("Song"))), "",
         "Song", ""},
        {"v2.4 extended header",
         Id3v2Tag(4, 0x40, Synchsafe(6) + Text("\1\0", 2) + Id3v2Frame(4, "TIT2", Latin1("Song"))), "", "Song", ""},
        {"v2.3 grouped frame", Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", "\x07" + Latin1("Song"), 0x20)), "", "Song", ""},
        {"v2.3 compressed frame skipped",
         Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", "zlib" + Latin1("Song"), 0x80) + Id3v2Frame(3, "TPE1", Latin1("Band"))),
         "", "", "Band"},
        {"unknown text encoding", Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", Text("\x09Song", 5))), "", "", ""},
        {"frames after padding are not frames",
         Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", Latin1("Song")) + std::string(20, '\0') +
                            Id3v2Frame(3, "TPE1", Latin1("Band"))),
         "", "Song", ""},
        {"the artist in a second tag",
         Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", Latin1("Song"))) + Id3v2Tag(4, 0, Id3v2Frame(4, "TPE1", kCafeUtf8)), "",
         "Song", kCafe},
        {"ID3v1 alone", "", v1, "Old Song", kCafe},
        {"ID3v1.1 alone", "", Id3v1Tag("Thirty characters fill it all!", "Band", 7), "Thirty characters fill it all!",
         "Band"},
        {"ID3v1 fills only what ID3v2 lacks", Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", Latin1("New Song"))), v1,
         "New Song", kCafe},
        {"ID3v2 before ID3v1",
         Id3v2Tag(3, 0, Id3v2Frame(3, "TIT2", Latin1("Song")) + Id3v2Frame(3, "TPE1", Latin1("Band"))), v1, "Song",
         "Band"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckedSource source(c.leading + kStream + c.trailing);
        const AudioInfo info = ReadMp3Info(source);
        EXPECT_EQ(info.Tags.Title, c.title);
        EXPECT_EQ(info.Tags.Artist, c.artist);
        // The tags never hide the audio.
        EXPECT_TRUE(info.HasDuration);
        // Tag bytes must not count as audio: the 128 bytes of an ID3v1 tag alone would add 0.008
        // s, far beyond the tolerance.
        EXPECT_NEAR(info.Seconds, kStream.size() * 8 / 128000.0, 1e-9);
    }
}
