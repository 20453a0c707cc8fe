// The digit strip: twelve 18 x 27 cells of yellow glyphs whose soft edges shade
// toward the number fields' ground, on pure blue, the key of the digit glyph bitmap.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art_files.h"

namespace art_test {
namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr int kCellWidth = 18;
constexpr int kCellHeight = 27;

Image CellOf(const Image& strip, int k) {
    Image cell{kCellWidth, kCellHeight, {}};
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) cell.pixels.push_back(strip.At(kCellWidth * k + x, y));
    }
    return cell;
}

TEST(DigitStrip, EveryCellHasBlueAtItsBottomLeftAndAYellowGlyph) {
    const Image strip = LoadPicture("Img_cfr");
    ASSERT_EQ(strip.width, 12 * kCellWidth);
    for (int k = 0; k < 12; ++k) {
        const Image cell = CellOf(strip, k);
        EXPECT_EQ(cell.At(0, kCellHeight - 1), kBlue) << "cell " << k;
        int yellow = 0;
        for (Rgb c : cell.pixels) yellow += c == kYellow;
        EXPECT_GE(yellow, 20) << "cell " << k << " has too little solid yellow for a glyph";
    }
}

TEST(DigitStrip, GlyphEdgesShadeFromYellowTowardTheFieldGroundNeverTowardBlue) {
    const Image strip = LoadPicture("Img_cfr");
    // The ground the edges melt into is the one around the digits in a field.
    const Image field = LoadPicture("Img_foncf1");
    const Rgb ground = field.At(field.width / 2, field.height / 2);
    const int from[3] = {ground.r, ground.g, ground.b};
    const int to[3] = {kYellow.r, kYellow.g, kYellow.b};
    // The channel that changes most from the ground to yellow tells the coverage
    // most exactly; the other two must follow it.
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(to[i] - from[i]) > std::abs(to[k] - from[k])) k = i;
    ASSERT_GT(std::abs(to[k] - from[k]), 100) << "the ground is too close to yellow";
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            const Rgb c = strip.At(x, y);
            if (c == kBlue) continue;
            const int got[3] = {c.r, c.g, c.b};
            // On the line from the ground (coverage 0) to yellow (coverage 1).
            const double a = static_cast<double>(got[k] - from[k]) / (to[k] - from[k]);
            ASSERT_GE(a, -0.01) << "(" << x << ", " << y << ") lies beyond the ground";
            ASSERT_LE(a, 1.01) << "(" << x << ", " << y << ") lies beyond yellow";
            for (int i = 0; i < 3; ++i)
                ASSERT_NEAR(got[i], from[i] + (to[i] - from[i]) * a, 2.5) << "(" << x << ", " << y << ") channel " << i;
        }
    }
}

TEST(DigitStrip, NoTwoDigitsLookAlike) {
    const Image strip = LoadPicture("Img_cfr");
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b) {
            EXPECT_NE(CellOf(strip, a).pixels, CellOf(strip, b).pixels) << "cells " << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace art_test
