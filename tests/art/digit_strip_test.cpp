// The digit strip: twelve 18 x 27 cells of yellow glyphs whose soft edges shade
// toward the number fields' tan, on pure blue, the key of the digit glyph bitmap.
#include <gtest/gtest.h>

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

TEST(DigitStrip, GlyphEdgesShadeFromYellowTowardTheFieldTanNeverTowardBlue) {
    const Image strip = LoadPicture("Img_cfr");
    // The tan the edges melt into is the one around the digits in a field.
    const Image field = LoadPicture("Img_foncf1");
    const Rgb tan = field.At(field.width / 2, field.height / 2);
    ASSERT_GT(tan.b, 0);
    for (int y = 0; y < strip.height; ++y) {
        for (int x = 0; x < strip.width; ++x) {
            const Rgb c = strip.At(x, y);
            if (c == kBlue) continue;
            // On the line from the tan (coverage 0) to yellow (coverage 1): the blue
            // channel gives the coverage, and red and green must follow it.
            const double a = 1.0 - static_cast<double>(c.b) / tan.b;
            ASSERT_GE(a, 0.0) << "(" << x << ", " << y << ") is bluer than the tan";
            const double r = tan.r + (255 - tan.r) * a;
            const double g = tan.g + (255 - tan.g) * a;
            ASSERT_NEAR(c.r, r, 2.5) << "(" << x << ", " << y << ")";
            ASSERT_NEAR(c.g, g, 2.5) << "(" << x << ", " << y << ")";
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
