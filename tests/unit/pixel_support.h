// Helpers shared by the pixel and decoder tests: comparing bitmaps pixel by
// pixel, and making JPEG fixtures with libjpeg's own compressor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace countup_test {

inline std::string Describe(platform::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Same size and every pixel within `tolerance` per channel; on failure names the
// first pixel (row by row) that differs.
inline ::testing::AssertionResult PixelsMatch(const platform::Bitmap& actual, const platform::Bitmap& expected,
                                              int tolerance = 0) {
    if (actual.GetSize() != expected.GetSize())
        return ::testing::AssertionFailure() << "size " << actual.Width() << " × " << actual.Height() << ", expected "
                                             << expected.Width() << " × " << expected.Height();
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const platform::Color a = actual.Pixel(x, y);
            const platform::Color e = expected.Pixel(x, y);
            if (std::abs(a.r - e.r) > tolerance || std::abs(a.g - e.g) > tolerance || std::abs(a.b - e.b) > tolerance)
                return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y
                                                     << "): " << Describe(a) << ", expected " << Describe(e);
        }
    return ::testing::AssertionSuccess();
}

// A bitmap whose every pixel is given by `colour(x, y)`.
inline platform::Bitmap Painted(int width, int height, const std::function<platform::Color(int, int)>& colour) {
    platform::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, colour(x, y));
    b.TakeDirty();
    return b;
}

// A different colour at every pixel of a small bitmap, so a pixel copied from
// the wrong place shows.
inline platform::Color Distinct(int x, int y, int salt = 0) {
    return platform::Color{static_cast<std::uint8_t>(10 + 20 * x), static_cast<std::uint8_t>(10 + 20 * y),
                           static_cast<std::uint8_t>(100 + salt)};
}

enum class JpegKind { Baseline, Progressive, Grayscale };

// Encodes with libjpeg at the highest quality; colour images get the usual
// 4:2:0 sampling.
std::vector<std::uint8_t> EncodeJpeg(const platform::Bitmap& image, JpegKind kind);

}  // namespace countup_test
