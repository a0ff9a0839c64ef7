#pragma once
#include <cstdint>

#include "tracklist/audio/bytes_read.h"

// What the chunks of a WAV file tell of how long it plays.
struct WavLength {
    uint32_t Tag = 0;         // `fmt `'s format tag; for WAVE_FORMAT_EXTENSIBLE, its subformat's
    uint32_t Rate = 0;        // samples a second
    uint32_t ByteRate = 0;    // the average bytes a second `fmt ` declares
    uint32_t BlockAlign = 0;
    uint64_t FactSamples = 0; // the `fact` chunk's sample count; 0: none
    bool HasData = false;
    uint64_t DataAt = 0;
    uint64_t DataSize = 0;    // as far as the file holds it
};

// The seconds the data plays: for PCM and IEEE float, its bytes over a
// second's sample frames. Any other format: the `fact` count at its rate;
// without one, the bytes at the average byte rate where that is not 0; MP3
// (tag 0x55) without either, by the MPEG reader over the `data` chunk's
// bytes. False without a `data` chunk, or where none of these applies.
bool WavSeconds(ByteSource& source, const WavLength& wav, double& seconds);
