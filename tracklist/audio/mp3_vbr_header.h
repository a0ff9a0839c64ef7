#pragma once
#include <cstddef>
#include <cstdint>

#include "tracklist/audio/mp3_frame.h"

// What the first frame of a stream tells of the whole stream when it is a
// Xing/Info or VBRI header rather than audio.
struct VbrHeader {
    bool Found = false;          // a Xing, Info or VBRI header is there
    bool HasFrames = false;      // it gives a number of frames; a count of 0 frames or 0 bytes is none
    uint32_t Frames = 0;
    uint32_t SamplesTrimmed = 0; // the LAME tag's encoder delay plus padding
};

// Looks for the headers inside the first frame's bytes (as many as were read of it).
VbrHeader ReadVbrHeader(const FrameHeader& header, const uint8_t* frame, size_t size);
