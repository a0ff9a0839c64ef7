// The audio readers on small files built byte by byte and on real encodes cut
// short or patched: the entry point's choice of reader, and the edge cases of
// each container.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/audio_builders.h"
#include "tests/support/encodes.h"
#include "tests/support/mp3_bytes.h"
#include "tracklist/audio/audio_file.h"

using namespace audiobytes;
using namespace std::string_literals;

namespace {

// Without a name given, "x" stands in: it has no extension, so the bytes alone must lead the entry
// point to the right reader.
AudioInfo Read(const std::string& bytes, const std::string& name = "x") {
    CheckedSource source(bytes);
    return ReadAudioInfo(source, name);
}

// The length goes along with the pointer, so zero bytes inside a test string count as data and do
// not end it.
AudioFormat Guess(const std::string& bytes, const std::string& name) {
    return GuessAudioFormat(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), name);
}

// Shared by the Ogg tests below, which expect "First" back as the title and "Band" as the artist.
const std::string kOpusTags = "OpusTags" + VorbisComment("First", "Band");

}  // namespace

// Nearly every row whose bytes are recognisable carries a name that points to another format or to
// none, so a guess by name would fail it. Of the rows of junk, those named .MP3 and .Mp2 become
// Mpeg while .flac stays Unknown, and so does a RIFF file of another form type even when it is
// called .wav.
TEST(AudioFormatGuess, TheFirstBytesDecideAndTheNameOnlyWhereTheyTellNothing) {
    // Literals with zero bytes need the `s` suffix: built from a plain char pointer, the FLAC row
    // would end after "fLaC". The literals split after \x04 are split because a hex escape takes
    // every hex digit that follows, and the A of "AIFC" or "AVI " is one.
    const struct {
        std::string bytes;
        const char* name;
        AudioFormat format;
    } cases[] = {
        {"fLaC\0\0\0\x22"s, "song.mp3", AudioFormat::Flac},
        {OggPage(1, 0, 2, OpusHead(312)), "song.m4a", AudioFormat::Ogg},
        {Mp4Box("ftyp", "M4A "), "song.ogg", AudioFormat::Mp4},
        {Mp4Box("moov", ""), "x", AudioFormat::Mp4},
        {WavFile(8000, 0), "song.aiff", AudioFormat::Wav},
        {"RF64\xFF\xFF\xFF\xFFWAVEds64", "x", AudioFormat::Wav},
        {"FORM\0\0\0\x04" "AIFC"s, "x.wav", AudioFormat::Aiff},
        {"RIFF\0\0\0\x04" "AVI "s, "x.wav", AudioFormat::Unknown},
        {"ID3\x04\0\0\0\0\0\0"s, "x.flac", AudioFormat::Id3Tagged},
        {"\xFF\xF1\x50\x80\x02\x1F\xFC", "x.mp3", AudioFormat::Adts},
        {mp3bytes::Frame(mp3bytes::kMpeg1L3At128, 4), "x.flac", AudioFormat::Mpeg},
        {"junk before the frames", "x.MP3", AudioFormat::Mpeg},
        {"junk before the frames", "x.Mp2", AudioFormat::Mpeg},
        {"junk before the frames", "x.flac", AudioFormat::Unknown},
        {"", "x.wav", AudioFormat::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Guess(c.bytes, c.name), c.format) << c.name << ": " << c.bytes;
}

TEST(AudioInfoNames, TheAudioExtensionsInAnyCase) {
    for (const char* name : {"a.mp3", "a.MP2", "a.mp1", "a.flac", "a.OGG", "a.oga", "a.opus", "a.m4a", "a.M4B",
                             "a.mp4", "a.aac", "a.wav", "a.aif", "a.AIFF", "a.aifc", "a.wma"})
        EXPECT_TRUE(IsAudioName(name)) << name;
    // The near misses: the last extension decides ("a.flac.txt"), the dot is required ("amp3"),
    // and a trailing space makes another extension ("a.wav ").
    for (const char* name : {"a.txt", "a.m3u", "a.flac.txt", "amp3", "a.wav ", "a.wmv", ".jpg", ""})
        EXPECT_FALSE(IsAudioName(name)) << name;
}

TEST(Mp4Reader, BoxesOf64BitSizeAndMoovOnEitherSideOfMdat) {
    const std::string ftyp = Mp4Box("ftyp", "M4A \0\0\0\0");
    // The track lasts 132300 + 1024 samples; less the 1024 that the edit list skips, 132300 /
    // 44100 gives the 3.0 s expected below.
    const std::string moov = Mp4Moov(44100, 44100 * 3 + 1024, 1024, "Boxed");
    const std::string mdat = std::string(5000, '\x55');
    // substr(8) takes off the box's own header, 4 bytes of size and 4 of type, so that the same
    // content can be wrapped again under a 64-bit size. In the last row a size of 0 means that the
    // box runs to the end of the file, so moov has to come before it.
    const std::pair<const char*, std::string> cases[] = {
        {"moov last, mdat 64-bit", ftyp + Mp4Box("mdat", mdat, true) + moov},
        {"moov first, mdat 64-bit", ftyp + moov + Mp4Box("mdat", mdat, true)},
        {"moov 64-bit", ftyp + Mp4Box("mdat", mdat) + Mp4Box("moov", moov.substr(8), true)},
        {"mdat to the end (size 0)", ftyp + moov + std::string(4, '\0') + "mdat" + mdat},
    };
    for (const auto& [name, bytes] : cases) {
        const AudioInfo info = Read(bytes);
        ASSERT_TRUE(info.HasDuration) << name;
        EXPECT_DOUBLE_EQ(info.Seconds, 3.0) << name;  // the edit list's 1024 samples of priming left out
        EXPECT_EQ(info.Tags.Title, "Boxed") << name;
    }
}

// The priming is given as 0 here, so nothing is subtracted: 96000 / 48000 = 2.0 s.
TEST(Mp4Reader, WithoutAnEditListTheTrackKeepsItsWholeDuration) {
    const AudioInfo info = Read(Mp4Box("ftyp", "M4A ") + Mp4Moov(48000, 48000 * 2, 0, ""));
    ASSERT_TRUE(info.HasDuration);
    EXPECT_DOUBLE_EQ(info.Seconds, 2.0);
}

// A chained file: a second stream follows the first; a multiplexed one: their pages interleave.
// Either is timed by the stream that opens it.
TEST(OggReader, AChainedOrMultiplexedFileIsTimedByItsFirstStream) {
    // OggPage takes the stream's serial number, the granule position, the flags (2 opens a stream,
    // 4 ends it) and the packet. The two streams differ in serial number, title and length, so a
    // mix-up shows in at least one of the checks.
    const std::string first = OggPage(7, 0, 2, OpusHead(312)) + OggPage(7, 0, 0, kOpusTags);
    const std::string second = OggPage(9, 0, 2, OpusHead(0)) + OggPage(9, 0, 0, "OpusTags" + VorbisComment("2", "2"));
    // Opus granule positions count at 48 kHz and include the pre-skip: (240312 - 312) / 48000 =
    // 5.0 s. The second stream ends at 90 s, which is what a reader would report if it took the
    // last page of the file whatever its serial number.
    const uint64_t end = 48000 * 5 + 312;
    const std::pair<const char*, std::string> cases[] = {
        {"one stream", first + OggPage(7, 48000, 0, "a") + OggPage(7, end, 4, "b")},
        {"chained", first + OggPage(7, end, 4, "a") + second + OggPage(9, 48000 * 90, 4, "c")},
        {"multiplexed", first + second + OggPage(7, 48000, 0, "a") + OggPage(9, 96000, 0, "b") +
                            OggPage(7, end, 4, "c") + OggPage(9, 48000 * 90, 4, "d")},
    };
    for (const auto& [name, bytes] : cases) {
        const AudioInfo info = Read(bytes);
        ASSERT_TRUE(info.HasDuration) << name;
        EXPECT_DOUBLE_EQ(info.Seconds, 5.0) << name;  // its pre-skip taken off
        EXPECT_EQ(info.Tags.Title, "First") << name;
        EXPECT_EQ(info.Tags.Artist, "Band") << name;
    }
}

TEST(OggReader, AStreamWithoutAnEndingPageOrAKnownCodecHasNoLength) {
    const std::string head = OggPage(7, 0, 2, OpusHead(312)) + OggPage(7, 0, 0, kOpusTags);
    // The first row has header pages alone, at granule position 0. In the second the position is
    // all ones, Ogg's mark for a page on which no packet ends, so it must not be taken as a huge
    // sample count. The third has a proper last page, but its 900 cannot be turned into seconds
    // without knowing the codec.
    for (const std::string& bytes : {head, head + OggPage(7, ~uint64_t{0}, 0, "a"),
                                     OggPage(7, 0, 2, "\x80theora") + OggPage(7, 900, 4, "a")})
        EXPECT_FALSE(Read(bytes).HasDuration);
}

TEST(WavReader, DataThatRunsPastTheEndCountsAsFarAsTheFileHoldsIt) {
    const std::string whole = WavFile(8000, 2.0, "Wave", "Maker");
    // A frame is 4 bytes, so half a second is 8000 * 4 / 2 = 16000 bytes. The header still
    // announces 64000 bytes of samples, of which 48000 are left: 48000 / 32000 = 1.5 s. The tags
    // are expected back whole, so WavFile has to place them ahead of the samples.
    const AudioInfo info = Read(whole.substr(0, whole.size() - 8000 * 4 / 2));  // half a second cut off
    ASSERT_TRUE(info.HasDuration);
    EXPECT_DOUBLE_EQ(info.Seconds, 1.5);
    EXPECT_EQ(info.Tags.Title, "Wave");
    EXPECT_EQ(info.Tags.Artist, "Maker");
}

// A file cut anywhere in its headers is read without a read past its end, and
// gives a finite length or none.
TEST(AudioReaders, FilesCutShortAnywhereInTheirHeaders) {
    const std::string ogg = OggPage(7, 0, 2, OpusHead(312)) + OggPage(7, 0, 0, kOpusTags) + OggPage(7, 96312, 4, "a");
    // Kept tiny, since every length of each file is read in turn.
    const std::string built[] = {WavFile(8000, 0.01, "T", "A"), ogg,
                                 Mp4Box("ftyp", "M4A ") + Mp4Moov(44100, 88200, 1024, "T")};
    for (const std::string& bytes : built) {
        // Both ends are included: 0 reads an empty file, and bytes.size() the whole one.
        for (size_t size = 0; size <= bytes.size(); ++size) {
            const AudioInfo info = Read(bytes.substr(0, size));
            // HasDuration is left out on purpose: where no length is found, Seconds must still be
            // a finite number that is not negative.
            EXPECT_TRUE(std::isfinite(info.Seconds) && info.Seconds >= 0) << size;
        }
    }
}

// The same for real encodes of the formats not built here, cut within their first 2 KB.
TEST(AudioReaders, RealEncodesCutShortAnywhereInTheirFirstBytes) {
    SKIP_WITHOUT_ENCODERS();
    const encodes::TempDir dir;
    const std::string tone = encodes::Quoted(dir.At("tone.wav"));
    ASSERT_TRUE(encodes::RunQuietly("sox -n -r 44100 -c 2 " + tone + " synth 1 sine 440"));
    // Each row ends in a placeholder F.<extension>, which gives both the output's name and, unless
    // -f names one, its container. The options before it must not contain "F.", as the first match
    // is the one replaced.
    for (const char* options : {"-c:a flac F.flac", "-c:a pcm_s16be -write_id3v2 1 F.aiff", "-c:a wmav2 F.wma",
                                "-c:a aac -f adts F.aac", "-c:a libvorbis F.ogg", "-c:a pcm_s16le -rf64 always F.wav"}) {
        std::string command = options;
        // For "-c:a flac F.flac" this takes "F.flac" and puts it in the temporary directory; the
        // next line swaps the placeholder for that path, quoted for the shell.
        const std::string file = dir.At(command.substr(command.find("F."))).string();
        command.replace(command.find("F."), std::string::npos, encodes::Quoted(file));
        ASSERT_TRUE(encodes::RunQuietly("ffmpeg -v error -y -i " + tone + " -metadata title=T " + command)) << options;
        const std::string bytes = encodes::ReadFile(file);
        for (size_t size = 0; size <= 2048 && size <= bytes.size(); ++size) {
            // The real name goes along here, so a cut too short for its bytes to tell the format
            // is also tried with the extension at hand.
            const AudioInfo info = Read(bytes.substr(0, size), file);
            EXPECT_TRUE(std::isfinite(info.Seconds) && info.Seconds >= 0) << options << " cut at " << size;
        }
    }
}

// A FLAC stream whose STREAMINFO gives 0 samples (an encoder that could not
// seek back to write them) is timed by its last frame's number and size.
TEST(FlacReader, ATotalOfZeroIsTakenFromTheLastFrame) {
    SKIP_WITHOUT_ENCODERS();
    const encodes::TempDir dir;
    const auto tone = dir.At("tone.wav"), flac = dir.At("tone.flac");
    for (const char* seconds : {"7.3", "60"}) {
        ASSERT_TRUE(encodes::RunQuietly("sox -n -r 44100 -c 2 " + encodes::Quoted(tone) + " synth " + seconds +
                                        " sine 440"));
        ASSERT_TRUE(encodes::RunQuietly("ffmpeg -v error -y -i " + encodes::Quoted(tone) + " -c:a flac " +
                                        encodes::Quoted(flac)));
        std::string bytes = encodes::ReadFile(flac);
        // The patch below reaches byte 8 + 17 = 25, so the file must be longer than that.
        ASSERT_GT(bytes.size(), 26u);
        ASSERT_EQ(bytes.substr(0, 4), "fLaC");
        // Read before the patch, while STREAMINFO still holds the encoder's total.
        const double counted = Read(bytes).Seconds;
        // STREAMINFO's content starts at byte 8, after "fLaC" and the block's 4-byte header. The
        // total is the low 4 bits of its byte 13 and all of bytes 14 to 17; the mask keeps the
        // high 4 bits, which belong to the bits per sample.
        bytes[8 + 13] = static_cast<char>(bytes[8 + 13] & 0xF0);  // STREAMINFO's total samples: 36 bits from byte 13
        bytes.replace(8 + 14, 4, std::string(4, '\0'));
        const AudioInfo info = Read(bytes);
        ASSERT_TRUE(info.HasDuration) << seconds;
        EXPECT_DOUBLE_EQ(info.Seconds, counted) << seconds;
        // 7.3 s at 44100 Hz is 321930 samples, a whole number, so the length from the last frame
        // can be held to the tone's exactly.
        EXPECT_DOUBLE_EQ(info.Seconds, std::stod(seconds)) << seconds;
    }
}
