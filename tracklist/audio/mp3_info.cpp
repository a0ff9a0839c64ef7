#include "tracklist/audio/mp3_info.h"

#include <algorithm>
#include <vector>

#include "tracklist/audio/mp3_end_tags.h"
#include "tracklist/audio/mp3_first_frame.h"
#include "tracklist/audio/id3v2_tags.h"
#include "tracklist/audio/mp3_vbr_header.h"

namespace {

// Playing time from the frame count of a Xing/Info or VBRI header, without
// the encoder's delay and padding. A count of more frames than the file holds
// is believed: the file is a cut-off copy of the stream the header counted.
double SecondsFromFrameCount(const FrameHeader& header, const VbrHeader& vbr) {
    uint64_t samples = uint64_t{vbr.Frames} * SamplesPerFrame(header);
    if (vbr.SamplesTrimmed < samples) samples -= vbr.SamplesTrimmed;
    return static_cast<double>(samples) / header.SampleRate;
}

// The mean bit rate of the frames of the stream that follow one another from
// `start` within the scan window: the rate a stream without a frame count is
// timed at, which for a stream of variable rate the first frame alone misses.
double MeanBitrate(ByteSource& source, const FrameHeader& first, uint64_t start, uint64_t audioEnd) {
    const std::vector<uint8_t> window =
        ReadClamped(source, start, static_cast<size_t>(std::min(kFrameScanWindow, audioEnd - start)));
    double sum = 0;
    uint64_t frames = 0;
    for (size_t at = 0; window.size() - at >= kFrameHeaderSize;) {
        FrameHeader header;
        if (!ParseFrameHeader(window.data() + at, header) || !SameStream(first, header)) break;
        sum += header.Bitrate;
        ++frames;
        at += FrameLength(header);
        if (at > window.size()) break;
    }
    return frames == 0 ? first.Bitrate : sum / static_cast<double>(frames);
}

// Playing time of the audio from its first frame to `audioEnd`.
bool StreamSeconds(ByteSource& source, const FirstFrame& first, uint64_t audioEnd, double& seconds) {
    const FrameHeader& header = first.Header;
    const uint64_t audioBytes = audioEnd - first.Offset;
    const std::vector<uint8_t> frame = ReadClamped(source, first.Offset, FrameLength(header));
    const VbrHeader vbr = ReadVbrHeader(header, frame.data(), frame.size());
    if (vbr.HasFrames) {
        seconds = SecondsFromFrameCount(header, vbr);
        return true;
    }
    // No count: the stream at its frames' mean bit rate, past the header frame if there is one.
    const uint64_t skipped = vbr.Found ? std::min<uint64_t>(FrameLength(header), audioBytes) : 0;
    const double bitrate = MeanBitrate(source, header, first.Offset + skipped, audioEnd);
    seconds = static_cast<double>(audioBytes - skipped) * 8 / bitrate;
    return true;
}

}  // namespace

AudioInfo ReadMp3Info(ByteSource& source) {
    AudioInfo info;
    const LeadingTags leading = ReadLeadingTags(source);
    info.Tags = leading.Texts;
    if (leading.RunsPastEnd) return info;
    const EndTags ending = ReadEndTags(source, leading.End);
    FillEmptyTags(info.Tags, ending.Id3v1);
    const FirstFrame first = FindFirstFrame(source, leading.End, ending.AudioEnd);
    if (first.Found) info.HasDuration = StreamSeconds(source, first, ending.AudioEnd, info.Seconds);
    return info;
}
