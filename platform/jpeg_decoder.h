// JPEG (baseline and progressive) from bytes held in memory, to 24-bit RGB.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace platform {

struct JpegInfo {
    Size size;
    bool progressive = false;  // more than one scan
};

enum class JpegStrictness {
    Lenient,  // recoverable damage decodes with filler, as a viewer would show it
    Strict,   // any warning is an error: a built-in picture must be perfect
};

// Both throw Error for anything libjpeg rejects; neither ever ends the process.
JpegInfo ReadJpegInfo(std::span<const std::uint8_t> bytes);
Bitmap DecodeJpeg(std::span<const std::uint8_t> bytes, JpegStrictness strictness);

}  // namespace platform
