// Uncompressed Windows bitmaps (40-byte information header; 1, 4, 8 or 24 bits per
// pixel; rows bottom-up or top-down) from bytes held in memory.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bitmap.h"

namespace platform {

// Throws Error with a text that says what is wrong; never reads past the bytes given.
Bitmap DecodeBmp(std::span<const std::uint8_t> bytes);
Size ReadBmpSize(std::span<const std::uint8_t> bytes);

}  // namespace platform
