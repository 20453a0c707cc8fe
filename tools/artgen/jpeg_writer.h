// JPEG (JFIF, 8-bit YCbCr, luma 2 x 2 and chroma 1 x 1) through libjpeg-turbo,
// either baseline with one scan or progressive with libjpeg's simple progression,
// which gives exactly ten scans for three components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace artgen {

enum class JpegMode { kBaseline, kProgressive };

// High enough that flat areas keep their colour within a level or two and the
// patches cut from a background match it; low enough to keep the program small.
inline constexpr int kJpegQuality = 92;

std::vector<std::uint8_t> EncodeJpeg(const Raster& image, JpegMode mode, int quality = kJpegQuality);
void WriteJpeg(const std::string& path, const Raster& image, JpegMode mode);

// Decodes JPEG data with the program's own decoder: the result is the picture
// as the screens will show it.
Raster DecodeJpeg(const std::vector<std::uint8_t>& bytes);
Raster ReadJpeg(const std::string& path);

}  // namespace artgen
