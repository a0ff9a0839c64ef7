/*
 * Gathers the frame count, the rate and the texts in one pass over the chunks and works out the
 * duration only afterwards, so the chunks may come in any order.
 */
#include "tracklist/audio/aiff_reader.h"

#include <cmath>
#include <vector>

#include "tracklist/audio/iff_chunks.h"

namespace {

constexpr uint64_t kFormHeaderSize = 12;  // "FORM", size, "AIFF" or "AIFC"

// The 80-bit IEEE extended number AIFF writes its sample rate in.
double Extended80(const uint8_t* bytes) {
    const int exponent = static_cast<int>(BigEndian(bytes, 2) & 0x7FFF);
    const uint64_t mantissa = BigEndian64(bytes + 2);
    if (exponent == 0 || exponent == 0x7FFF || (bytes[0] & 0x80)) return 0;  // zero, denormal, infinite, negative
    // The mantissa holds its leading 1 explicitly, as bit 63. For 44100 the exponent is 16398 and
    // the mantissa 0xAC44 shifted left by 48; the scale is 2^-48.
    return std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
}

}  // namespace

AudioInfo ReadAiffInfo(ByteSource& source) {
    AudioInfo info;
    uint64_t frames = 0;
    double rate = 0;
    TagTexts texts;
    EachIffChunk(source, kFormHeaderSize, true, [&](const IffChunk& chunk) {
        if (chunk.Is("COMM")) {
            const std::vector<uint8_t> body = ReadClamped(source, chunk.body, 18);
            // A cut-off COMM chunk is passed over, which leaves the rate at 0.
            if (body.size() == 18) {
                frames = BigEndian(body.data() + 2, 4);
                rate = Extended80(body.data() + 8);
            }
        } else if (chunk.Is("NAME") && texts.Title.empty()) {
            TakeTag(texts, TagField::Title, IffChunkText(source, chunk));
        } else if (chunk.Is("AUTH") && texts.Artist.empty()) {
            TakeTag(texts, TagField::Artist, IffChunkText(source, chunk));
        } else if (chunk.Is("ID3 ") || chunk.Is("id3 ")) {
            ReadId3Chunk(source, chunk, texts);
        }
        return true;
    });
    info.Tags = texts;
    const double seconds = static_cast<double>(frames) / rate;
    // With a rate of 0 the quotient is NaN or infinite; the tags are already stored and go back
    // without a duration.
    if (!(rate > 0) || !std::isfinite(seconds)) return info;
    info.HasDuration = true;
    info.Seconds = seconds;
    return info;
}
