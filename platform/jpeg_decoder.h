// JPEG (baseline and progressive) from bytes held in memory, to 24-bit RGB in the
// bitmap's own word layout.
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
// Decodes straight onto `dst` with the image's top-left corner at (x, y), as
// dst.Draw would draw the decoded image opaque: only what lies inside dst's clip
// is written, rows above it are skipped and decoding stops below it. Returns
// false, decoding nothing, when no part of the image lies inside the clip.
bool DecodeJpegOnto(std::span<const std::uint8_t> bytes, JpegStrictness strictness, Bitmap& dst, int x, int y);

}  // namespace platform
