// The texts of every format's tags, written at test time by the encoders into
// a tone and read back through the readers' entry point.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/audio_builders.h"
#include "tests/support/encodes.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/audio_file.h"
#include "tracklist/audio/id3_genres.h"

using namespace encodes;
using namespace audiobytes;

namespace {

// What every encode is tagged with (kTitle and kArtist beside these).
const char* const kAlbum = "\xC3\x84lbum of T\xC3\xB6nes";           // "Älbum of Tönes"
const char* const kAlbumArtist = "Various \xC3\x84rtists";          // "Various Ärtists"
const char* const kGenre = "Ambient";  // a genre of ID3v1's list: its number names it there
const char* const kDate = "1994-05-06";
const char* const kYear = "1994";
const char* const kTrack = "3/12";

enum class Writer { Ffmpeg, Lame };

struct TaggedEncode {
    const char* file;     // its extension picks the container, unless the options name a format
    Writer writer;
    const char* options;  // the encoder's, before the tags
    bool keepsAlbumArtist;
    const char* genre = kGenre;      // as written
    const char* genreRead = kGenre;  // as the reader gives it
    std::string (*patch)(std::string encoded) = nullptr;
};

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// ffmpeg writes no `id3 ` chunk into a WAV file: the ID3 chunk of its AIFF file moved into a WAV file's.
std::string AiffId3ChunkInAWav(std::string aiff) {
    size_t at = 12;
    while (at + 8 <= aiff.size() && aiff.compare(at, 4, "ID3 ") != 0) {
        const uint32_t size = BigEndian32(aiff, at + 4);
        at += 8 + size + (size & 1);
    }
    if (at + 8 > aiff.size()) return "";
    const std::string tag = aiff.substr(at + 8, BigEndian32(aiff, at + 4));
    const std::string chunks = WavFile(8000, 0.5).substr(12) + RiffChunk("id3 ", tag);
    return "RIFF" + LittleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

// ffmpeg writes the genre as text (©gen): its item turned into `gnre`, whose value is ID3v1's number
// plus one, the bytes its `data` box no longer needs a `free` box. The text written is long enough for one.
std::string GenreByNumber(std::string m4a) {
    const size_t item = m4a.find("\xA9gen") - 4;
    const size_t data = item + 8;  // the item's `data` box: size, type, its value's type and locale, the value
    const uint32_t size = BigEndian32(m4a, data);
    const uint32_t numberData = 18;
    if (item > m4a.size() || size < numberData + 8) return "";
    const std::string number = mp3bytes::BigEndian(numberData, 4) + "data" + std::string(8, '\0') +
                               mp3bytes::BigEndian(27, 2);  // Ambient is number 26
    const std::string free = mp3bytes::BigEndian(size - numberData, 4) + "free" + std::string(size - numberData - 8, '\0');
    return m4a.replace(item + 4, 4, "gnre").replace(data, size, number + free);
}

const TaggedEncode kTaggedEncodes[] = {
    // MPEG audio: LAME's ID3v2.3 in UTF-16 and its ID3v1, ffmpeg's ID3v2.4 in UTF-8 and ID3v2.3.
    {"lame-both.mp3", Writer::Lame, "", true},
    {"lame-v1.mp3", Writer::Lame, "--id3v1-only", false},
    {"lame-v2.mp3", Writer::Lame, "--id3v2-only", true},
    {"id3v24.mp3", Writer::Ffmpeg, "-c:a libmp3lame", true},
    {"id3v23.mp3", Writer::Ffmpeg, "-c:a libmp3lame -id3v2_version 3", true},
    // ID3v2 genres that refer to ID3v1's numbers.
    {"genre-reference.mp3", Writer::Ffmpeg, "-c:a libmp3lame -id3v2_version 3", true, "(17)", "Rock"},
    {"genre-number.mp3", Writer::Ffmpeg, "-c:a libmp3lame", true, "13", "Pop"},
    {"genre-refined.mp3", Writer::Ffmpeg, "-c:a libmp3lame", true, "(17)Heavy", "Heavy"},
    {"genre-unlisted.mp3", Writer::Ffmpeg, "-c:a libmp3lame", true, "(200)", "(200)"},
    {"genre-parenthesis.mp3", Writer::Ffmpeg, "-c:a libmp3lame", true, "((live)", "(live)"},
    // Vorbis comments: FLAC, Ogg Vorbis, Opus, FLAC in Ogg.
    {"flac.flac", Writer::Ffmpeg, "-c:a flac", true},
    {"vorbis.ogg", Writer::Ffmpeg, "-c:a libvorbis", true},
    {"opus.opus", Writer::Ffmpeg, "-c:a libopus", true},
    {"flac-in-ogg.oga", Writer::Ffmpeg, "-c:a flac", true},
    // MP4 items: texts, and the numbers of `trkn` and `gnre`.
    {"aac.m4a", Writer::Ffmpeg, "-c:a aac -b:a 96k", true},
    {"alac.m4a", Writer::Ffmpeg, "-c:a alac", true},
    {"genre-number.m4a", Writer::Ffmpeg, "-c:a aac -b:a 96k", true, "Ambient by number", kGenre, GenreByNumber},
    // ASF: the Content Description's title and author, the Extended Content Description's descriptors.
    {"wma.wma", Writer::Ffmpeg, "-c:a wmav2 -b:a 128k", true},
    // RIFF INFO, which has no album artist.
    {"pcm.wav", Writer::Ffmpeg, "-c:a pcm_s16le", false},
    {"rf64.wav", Writer::Ffmpeg, "-c:a pcm_s16le -rf64 always", false},
    // ID3v2 elsewhere: AIFF's ID3 chunk, a WAV file's `id3 ` chunk, in front of ADTS AAC.
    {"id3-chunk.aiff", Writer::Ffmpeg, "-c:a pcm_s16be -write_id3v2 1", true},
    {"id3-chunk.wav", Writer::Ffmpeg, "-c:a pcm_s16be -write_id3v2 1 -f aiff", true, kGenre, kGenre, AiffId3ChunkInAWav},
    {"id3-tagged.aac", Writer::Ffmpeg, "-c:a aac -b:a 96k -f adts -write_id3v2 1", true},
};

std::string Metadata(const char* key, const std::string& value) { return " -metadata '" + std::string(key) + "=" + value + "'"; }

// The encoder's command that tags a tone as the row says, into `out`.
std::string TaggingCommand(const std::string& tone, const TaggedEncode& e, const std::filesystem::path& out) {
    if (e.writer == Writer::Lame)
        return std::string("LC_ALL=C.UTF-8 lame --quiet ") + e.options + " --tt '" + kTitle + "' --ta '" + kArtist +
               "' --tl '" + kAlbum + "' --tv 'TPE2=" + kAlbumArtist + "' --ty " + kYear + " --tn " + kTrack +
               " --tg '" + e.genre + "' " + tone + " " + Quoted(out);
    return "ffmpeg -v error -y -i " + tone + " " + e.options + Metadata("title", kTitle) + Metadata("artist", kArtist) +
           Metadata("album", kAlbum) + Metadata("album_artist", kAlbumArtist) + Metadata("genre", e.genre) +
           Metadata("date", kDate) + Metadata("track", kTrack) + " " + Quoted(out);
}

TagTexts Expected(const TaggedEncode& e) {
    TagTexts tags;
    tags.Title = kTitle;
    tags.Artist = kArtist;
    tags.Album = kAlbum;
    tags.AlbumArtist = e.keepsAlbumArtist ? kAlbumArtist : "";
    tags.Genre = e.genreRead;
    tags.Year = kYear;
    tags.Track = "3";
    return tags;
}

const char* const kFieldNames[kTagFieldCount] = {"title", "artist", "album", "album artist", "genre", "year", "track"};

}  // namespace

TEST(AudioTags, EveryFormatGivesTheTextsItsEncoderWrote) {
    SKIP_WITHOUT_ENCODERS();
    const TempDir dir;
    ASSERT_TRUE(std::filesystem::is_directory(dir.Path()));
    const std::string tone = Quoted(Tone(dir, {"", 44100, 16, "", true}, 1.0));
    for (const TaggedEncode& e : kTaggedEncodes) {
        SCOPED_TRACE(e.file);
        const auto file = dir.At(e.file);
        ASSERT_TRUE(RunQuietly(TaggingCommand(tone, e, file)));
        std::string bytes = ReadFile(file);
        if (e.patch) bytes = e.patch(bytes);
        CheckedSource source(bytes);
        const AudioInfo info = ReadAudioInfo(source, e.file);
        const TagTexts expected = Expected(e);
        for (const TagField field : kTagFields)
            EXPECT_EQ(TagText(info.Tags, field), TagText(expected, field)) << kFieldNames[static_cast<int>(field)];
    }
}

// The list of ID3v1's genres is the one LAME prints, number for number.
TEST(AudioTags, Id3GenresAreNamedAsLameNamesThem) {
    SKIP_WITHOUT_ENCODERS();
    FILE* pipe = popen("lame --genre-list 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    char line[128];
    uint32_t listed = 0;
    unsigned number = 0;
    char name[100];
    while (std::fgets(line, sizeof line, pipe))
        if (std::sscanf(line, "%u %99[^\n]", &number, name) == 2) {
            EXPECT_EQ(Id3GenreName(number), name) << number;
            ++listed;
        }
    pclose(pipe);
    EXPECT_EQ(listed, 148u);
    EXPECT_EQ(Id3GenreName(148), "");
    EXPECT_EQ(Id3GenreName(255), "") << "ID3v1's number for no genre";
}
