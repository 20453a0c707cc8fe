/*
 * Keeps the pixels in one flat byte vector, row after row, three bytes per pixel. At and Set turn
 * (x, y) into a byte offset, and Crop, Paste and PasteKeyed are built on them. Crop rejects an
 * area that leaves the raster, while both pastes clip pixel by pixel through Contains.
 */
#include "raster.h"

#include <stdexcept>

namespace artgen {

Raster::Raster(int width, int height, Rgb fill)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 3) {
    // Steps three bytes at a time, so each pass writes exactly one pixel's R, G and B.
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
    }
}

Rgb Raster::At(int x, int y) const {
    // Offset example: width 4, (1, 2) gives (2 * 4 + 1) * 3 = 27. At and Set check no bounds, so
    // callers keep (x, y) inside, as the pastes do through Contains.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return Rgb{bytes_[i], bytes_[i + 1], bytes_[i + 2]};
}

void Raster::Set(int x, int y, Rgb c) {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    bytes_[i] = c.r;
    bytes_[i + 1] = c.g;
    bytes_[i + 2] = c.b;
}

Raster Raster::Crop(int x, int y, int width, int height) const {
    // Any part of the area outside the raster throws; nothing is clipped here.
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        throw std::runtime_error("crop outside the raster");
    }
    Raster out(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) out.Set(col, row, At(x + col, y + row));
    }
    return out;
}

void Raster::Paste(const Raster& src, int x, int y) {
    for (int row = 0; row < src.Height(); ++row) {
        for (int col = 0; col < src.Width(); ++col) {
            if (Contains(x + col, y + row)) Set(x + col, y + row, src.At(col, row));
        }
    }
}

void Raster::PasteKeyed(const Raster& src, int x, int y) {
    // The key is the source's bottom-left pixel, so every source pixel of that exact colour is
    // skipped, wherever it lies.
    const Rgb key = src.At(0, src.Height() - 1);
    for (int row = 0; row < src.Height(); ++row) {
        for (int col = 0; col < src.Width(); ++col) {
            const Rgb c = src.At(col, row);
            if (c != key && Contains(x + col, y + row)) Set(x + col, y + row, c);
        }
    }
}

}  // namespace artgen
