/*
 * Tells a file's format from its first 16 bytes and passes the source to that format's reader. A
 * file that opens with an ID3v2 tag takes a detour through ReadTaggedInfo, which puts the same
 * question to the bytes behind the tags. The name counts only when no signature, sync or frame
 * header matches.
 */
#include "tracklist/audio/audio_file.h"

#include <cstring>
#include <vector>

#include "platform/text_path.h"
#include "tracklist/audio/adts_reader.h"
#include "tracklist/audio/aiff_reader.h"
#include "tracklist/audio/asf_reader.h"
#include "tracklist/audio/flac_reader.h"
#include "tracklist/audio/mp3_frame.h"
#include "tracklist/audio/id3v2_tags.h"
#include "tracklist/audio/mp3_info.h"
#include "tracklist/audio/mp4_reader.h"
#include "tracklist/audio/ogg_reader.h"
#include "tracklist/audio/wav_reader.h"

namespace {

// The longest signature, the ASF GUID, needs all 16.
constexpr size_t kSniffBytes = 16;

bool At(const uint8_t* bytes, size_t size, size_t at, const char* text) {
    const size_t n = std::strlen(text);
    // The size is tested first, so a file too short for the signature does not match and nothing
    // is read beyond its bytes.
    return size >= at + n && std::memcmp(bytes + at, text, n) == 0;
}

// The box types an MP4 file may open with.
bool OpensMp4(const uint8_t* bytes, size_t size) {
    // A box starts with its 32-bit size, so the type stands at byte 4.
    for (const char* type : {"ftyp", "moov", "mdat", "free", "skip", "wide"})
        if (At(bytes, size, 4, type)) return true;
    return false;
}

bool IsMpegName(const std::string& name) {
    return EndsWithNoCase(name, "mp3") || EndsWithNoCase(name, "mp2") || EndsWithNoCase(name, "mp1");
}

// A file behind its ID3v2 tags: FLAC, ADTS AAC or (as the tags say most often) MPEG audio.
AudioInfo ReadTaggedInfo(ByteSource& source, const std::string& name) {
    const LeadingTags tags = ReadLeadingTags(source);
    const std::vector<uint8_t> bytes = ReadClamped(source, tags.End, kSniffBytes);
    AudioInfo info;
    const AudioFormat format = GuessAudioFormat(bytes.data(), bytes.size(), name);
    // Any format other than these two, Unknown included, goes to the MPEG reader, which gets the
    // source without an offset and whose result is returned as it is.
    if (format == AudioFormat::Flac)
        info = ReadFlacInfo(source, tags.End);
    else if (format == AudioFormat::Adts)
        info = ReadAdtsInfo(source, tags.End);
    else
        return ReadMp3Info(source);
    // The format's own tags come first. ReadAdtsInfo sets none, so for ADTS the texts are those of
    // the ID3v2 tags.
    FillEmptyTags(info.Tags, tags.Texts);
    return info;
}

}  // namespace

AudioFormat GuessAudioFormat(const uint8_t* bytes, size_t size, const std::string& name) {
    if (At(bytes, size, 0, "ID3")) return AudioFormat::Id3Tagged;
    if (At(bytes, size, 0, "fLaC")) return AudioFormat::Flac;
    if (At(bytes, size, 0, "OggS")) return AudioFormat::Ogg;
    // RIFF also opens other kinds of file, such as AVI, so the form type at byte 8 has to match
    // too.
    if ((At(bytes, size, 0, "RIFF") || At(bytes, size, 0, "RF64") || At(bytes, size, 0, "BW64")) &&
        At(bytes, size, 8, "WAVE"))
        return AudioFormat::Wav;
    if (At(bytes, size, 0, "FORM") && (At(bytes, size, 8, "AIFF") || At(bytes, size, 8, "AIFC")))
        return AudioFormat::Aiff;
    if (size >= 16 && std::memcmp(bytes, kAsfHeaderGuid, 16) == 0) return AudioFormat::Asf;
    if (OpensMp4(bytes, size)) return AudioFormat::Mp4;
    // ADTS and MPEG audio share the sync bits; layer 0, which MPEG audio reserves, tells them
    // apart. FF F1 is ADTS, while FF FB fails here and goes on to ParseFrameHeader.
    if (size >= 2 && IsAdtsSync(bytes)) return AudioFormat::Adts;
    FrameHeader header;
    if (size >= kFrameHeaderSize && ParseFrameHeader(bytes, header)) return AudioFormat::Mpeg;
    return IsMpegName(name) ? AudioFormat::Mpeg : AudioFormat::Unknown;
}

AudioInfo ReadAudioInfo(ByteSource& source, const std::string& name) {
    const std::vector<uint8_t> head = ReadClamped(source, 0, kSniffBytes);
    switch (GuessAudioFormat(head.data(), head.size(), name)) {
        case AudioFormat::Id3Tagged: return ReadTaggedInfo(source, name);
        case AudioFormat::Mpeg: return ReadMp3Info(source);
        case AudioFormat::Adts: return ReadAdtsInfo(source, 0);
        case AudioFormat::Flac: return ReadFlacInfo(source, 0);
        case AudioFormat::Ogg: return ReadOggInfo(source);
        case AudioFormat::Mp4: return ReadMp4Info(source);
        case AudioFormat::Wav: return ReadWavInfo(source);
        case AudioFormat::Aiff: return ReadAiffInfo(source);
        case AudioFormat::Asf: return ReadAsfInfo(source);
        case AudioFormat::Unknown: break;
    }
    return AudioInfo{};
}

bool IsAudioName(const std::string& name) {
    // These carry the dot, so "songmp3" is no audio name here, though IsMpegName accepts it.
    static const char* const kExtensions[] = {".mp3", ".mp2", ".mp1", ".flac", ".ogg", ".oga", ".opus", ".m4a",
                                              ".m4b", ".mp4", ".aac", ".wav", ".aif", ".aiff", ".aifc", ".wma"};
    for (const char* extension : kExtensions)
        if (EndsWithNoCase(name, extension)) return true;
    return false;
}
