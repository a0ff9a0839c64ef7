/*
 * Chooses how to time a WAV file from its format tag and the numbers its chunks gave, and divides
 * a count by a rate.
 */
#include "tracklist/audio/wav_length.h"

#include "tracklist/audio/mp3_info.h"

namespace {

constexpr uint32_t kPcm = 1, kFloat = 3, kMpegLayer3 = 0x55;

bool Over(uint64_t count, double perSecond, double& seconds) {
    // Written as a negation so that NaN is refused along with 0; `seconds` is then left as it was.
    if (!(perSecond > 0)) return false;
    seconds = static_cast<double>(count) / perSecond;
    return true;
}

bool MpegSeconds(ByteSource& source, const WavLength& wav, double& seconds) {
    // Shows the MPEG reader the `data` chunk's bytes alone.
    ByteRange data(source, wav.DataAt, wav.DataSize);
    const AudioInfo info = ReadMp3Info(data);
    seconds = info.Seconds;
    return info.HasDuration;
}

}  // namespace

bool WavSeconds(ByteSource& source, const WavLength& wav, double& seconds) {
    if (!wav.HasData) return false;
    // Multiplied as doubles, so no 32-bit product can wrap: 4 * 44100 gives 176400.
    const double frameBytesPerSecond = static_cast<double>(wav.BlockAlign) * wav.Rate;
    if (wav.Tag == kPcm || wav.Tag == kFloat) return Over(wav.DataSize, frameBytesPerSecond, seconds);
    if (wav.FactSamples > 0) return Over(wav.FactSamples, wav.Rate, seconds);
    if (wav.ByteRate > 0) return Over(wav.DataSize, wav.ByteRate, seconds);
    return wav.Tag == kMpegLayer3 && MpegSeconds(source, wav, seconds);
}
