#include "tracklist/mp3_info.h"

#include <algorithm>
#include <vector>

#include "tracklist/mp3_end_tags.h"
#include "tracklist/mp3_first_frame.h"
#include "tracklist/mp3_id3v2.h"
#include "tracklist/mp3_vbr_header.h"

namespace {

constexpr int kMostLeadingTags = 16;

struct LeadingTags {
    uint64_t End = 0;         // where the audio starts
    bool RunsPastEnd = false; // a tag claims more bytes than the file holds
    TagTexts Texts;
};

// The ID3v2 tags at the start of the file, back to back.
LeadingTags ReadLeadingTags(ByteSource& source) {
    LeadingTags tags;
    const uint64_t size = source.Size();
    for (int n = 0; n < kMostLeadingTags; ++n) {
        const std::vector<uint8_t> bytes = ReadClamped(source, tags.End, kId3v2HeaderSize);
        Id3v2Header header;
        if (bytes.size() < kId3v2HeaderSize || !ParseId3v2Header(bytes.data(), header)) break;
        ReadId3v2Texts(source, tags.End, header, tags.Texts);
        if (header.TotalSize > size - tags.End) {
            tags.RunsPastEnd = true;
            break;
        }
        tags.End += header.TotalSize;
    }
    return tags;
}

// Playing time from the frame count of a Xing/Info or VBRI header, without
// the encoder's delay and padding; false for a count the audio cannot hold.
bool SecondsFromFrameCount(const FrameHeader& header, const VbrHeader& vbr, uint64_t audioBytes,
                           double& seconds) {
    if (vbr.Frames == 0 || uint64_t{vbr.Frames} * ShortestFrameLength(header) > audioBytes) return false;
    uint64_t samples = uint64_t{vbr.Frames} * SamplesPerFrame(header);
    if (vbr.SamplesTrimmed < samples) samples -= vbr.SamplesTrimmed;
    seconds = static_cast<double>(samples) / header.SampleRate;
    return true;
}

// Playing time of the audio from its first frame to `audioEnd`.
bool StreamSeconds(ByteSource& source, const FirstFrame& first, uint64_t audioEnd, double& seconds) {
    const FrameHeader& header = first.Header;
    const uint64_t audioBytes = audioEnd - first.Offset;
    const std::vector<uint8_t> frame = ReadClamped(source, first.Offset, FrameLength(header));
    const VbrHeader vbr = ReadVbrHeader(header, frame.data(), frame.size());
    if (vbr.HasFrames) return SecondsFromFrameCount(header, vbr, audioBytes, seconds);
    // No count: the stream at the first frame's bit rate, past the header frame if there is one.
    const uint64_t skipped = vbr.Found ? std::min<uint64_t>(FrameLength(header), audioBytes) : 0;
    seconds = static_cast<double>(audioBytes - skipped) * 8 / header.Bitrate;
    return true;
}

}  // namespace

Mp3Info ReadMp3Info(ByteSource& source) {
    Mp3Info info;
    const LeadingTags leading = ReadLeadingTags(source);
    info.Title = leading.Texts.Title;
    info.Artist = leading.Texts.Artist;
    if (leading.RunsPastEnd) return info;
    const EndTags ending = ReadEndTags(source, leading.End);
    if (info.Title.empty()) info.Title = ending.Id3v1.Title;
    if (info.Artist.empty()) info.Artist = ending.Id3v1.Artist;
    const FirstFrame first = FindFirstFrame(source, leading.End, ending.AudioEnd);
    if (first.Found) info.HasDuration = StreamSeconds(source, first, ending.AudioEnd, info.Seconds);
    return info;
}
