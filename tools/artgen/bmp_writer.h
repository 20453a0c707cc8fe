// Uncompressed Windows bitmaps with the 40-byte information header, rows bottom-up,
// at the three depths the picture library stores: 1 bit (palette black, white),
// 4 bits (the standard 16-colour palette) and 24 bits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace artgen {

enum class BmpDepth { kOneBit = 1, kFourBit = 4, kTrueColor = 24 };

// The 16 colours of the standard palette, in palette order.
inline constexpr std::array<Rgb, 16> kStandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Throws if a pixel has no exact entry in the depth's palette: a paletted picture
// is drawn in palette colours on purpose, and a stray colour is a drawing fault.
std::vector<std::uint8_t> EncodeBmp(const Raster& image, BmpDepth depth);
void WriteBmp(const std::string& path, const Raster& image, BmpDepth depth);

}  // namespace artgen
