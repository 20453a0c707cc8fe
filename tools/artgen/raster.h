// A plain 24-bit RGB image: what the encoders take and the previews compose.
// Pixels are stored top-down, three bytes per pixel in the order R, G, B.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"

namespace artgen {

// The program's own colour, so a colour the generator paints is the one the
// program compares or keys on.
using Rgb = platform::Color;

class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb c);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The part of this raster from (x, y) on, of the given size; the area must lie inside.
    Raster Crop(int x, int y, int width, int height) const;
    // Copies `src` with its top-left corner at (x, y), clipped to this raster.
    void Paste(const Raster& src, int x, int y);
    // Copies the pixels of `src` that differ from its bottom-left pixel, as a keyed picture draws.
    void PasteKeyed(const Raster& src, int x, int y);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace artgen
