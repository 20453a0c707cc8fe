/*
 * Draws strings into bitmaps and judges each result against an untouched copy. ChangedArea finds
 * where ink landed, and the tests compare that area with MeasureText's box, the bitmap's dirty
 * rectangle and its clip. Backgrounds are plain white or a checkerboard, so a blended edge can be
 * told apart from the colour beneath it.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "pixel_support.h"
#include "platform/bitmap.h"

namespace {

using countup_test::Painted;
using countup_test::PixelsMatch;
using platform::Bitmap;
using platform::Color;
using platform::DrawText;
using platform::MeasureText;
using platform::Point;
using platform::Rect;

// The smallest rectangle holding every pixel that differs.
Rect ChangedArea(const Bitmap& after, const Bitmap& before) {
    // Grows by union with the 1x1 rectangle of each differing pixel. Both bitmaps are read over
    // after's size, so they must be the same size.
    Rect area{};
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (after.Pixel(x, y) != before.Pixel(x, y)) area = area.Union(Rect{x, y, x + 1, y + 1});
    return area;
}

// Column x is unchanged only if no row in it differs; the test uses this to count the gaps that
// spaces leave.
bool ColumnUnchanged(const Bitmap& after, const Bitmap& before, int x) {
    for (int y = 0; y < after.Height(); ++y)
        if (after.Pixel(x, y) != before.Pixel(x, y)) return false;
    return true;
}

// Each pixel's colour differs from its four neighbours, so a stray write or blend shows against
// whatever it covered.
Bitmap Checkerboard(int width, int height) {
    return Painted(width, height, [](int x, int y) {
        return (x + y) % 2 == 0 ? Color{250, 240, 200} : Color{30, 120, 60};
    });
}

TEST(TextTest, LettersInkInsideTheLineBoxAndLeaveTheGapsBetweenThem) {
    const Bitmap before(80, 24, platform::kWhite);
    Bitmap b = before;
    const Point at{5, 3};
    DrawText(b, at, "H  H");

    const Rect ink = ChangedArea(b, before);
    const platform::Size box = MeasureText("H  H");
    ASSERT_FALSE(ink.Empty());
    // The intersection equals the ink only when every inked pixel lies inside the line box placed
    // at `at`.
    EXPECT_EQ(ink.Intersect(Rect::FromSize(at.x, at.y, box.width, box.height)), ink);
    // The dirty rectangle must be exactly the changed area, no larger.
    EXPECT_EQ(b.TakeDirty(), ink);

    // The stems of an H are solid ink in the window-text colour.
    bool solid = false;
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x) solid = solid || b.Pixel(x, y) == platform::kWindowText;
    EXPECT_TRUE(solid);

    // The two spaces leave blank columns in the middle of the ink.
    int blank = 0;
    for (int x = ink.left; x < ink.right; ++x) blank += ColumnUnchanged(b, before, x) ? 1 : 0;
    // The two spaces must leave at least three untouched columns within the ink's span.
    EXPECT_GE(blank, 3);
}

TEST(TextTest, LineIsAboutElevenPixelsFromCapitalTopToDescender) {
    const Bitmap before(40, 30, platform::kWhite);
    Bitmap capital = before;
    DrawText(capital, Point{2, 2}, "H");
    Bitmap with_descender = before;
    DrawText(with_descender, Point{2, 2}, "Hg");

    const Rect h = ChangedArea(capital, before);
    const Rect hg = ChangedArea(with_descender, before);
    // Drawn at y 2, the capital alone spans 7 to 9 rows. Adding g keeps the same top and stretches
    // the ink to 10 to 12 rows. The measured height must then reach the descender, hg.bottom less
    // the origin's 2.
    EXPECT_GE(h.Height(), 7);
    EXPECT_LE(h.Height(), 9);
    EXPECT_EQ(hg.top, h.top);
    EXPECT_GE(hg.Height(), 10);
    EXPECT_LE(hg.Height(), 12);
    EXPECT_GE(MeasureText("Hg").height, hg.bottom - 2);
}

TEST(TextTest, BackgroundShowsWhereverThereIsNoInk) {
    const char* const kLine = "Made with care, 2024";
    const Bitmap white(160, 20, platform::kWhite);
    const Bitmap pattern = Checkerboard(160, 20);
    Bitmap on_white = white;
    Bitmap on_pattern = pattern;
    DrawText(on_white, Point{4, 4}, kLine);
    DrawText(on_pattern, Point{4, 4}, kLine);

    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 160; ++x) {
            const Color below = pattern.Pixel(x, y);
            const Color now = on_pattern.Pixel(x, y);
            // White in the white copy means no ink there, so the same pixel on the pattern must
            // keep the pattern's exact colour.
            if (on_white.Pixel(x, y) == platform::kWhite) {
                EXPECT_EQ(now, below) << "pixel (" << x << ", " << y << ") has no ink yet changed";
                continue;
            }
            ++inked;
            // A soft edge lies between the colour below and the ink.
            EXPECT_LE(now.r, std::max(below.r, platform::kWindowText.r)) << x << ", " << y;
            EXPECT_LE(now.g, std::max(below.g, platform::kWindowText.g)) << x << ", " << y;
            EXPECT_LE(now.b, std::max(below.b, platform::kWindowText.b)) << x << ", " << y;
        }
    // More than 50 inked pixels keeps the loop from passing when nothing was drawn.
    EXPECT_GT(inked, 50);
}

TEST(TextTest, InkTakesTheGivenColour) {
    constexpr Color kRed{255, 0, 0};
    const Bitmap before(40, 20, platform::kWhite);
    Bitmap b = before;
    DrawText(b, Point{2, 2}, "Ten", kRed);
    bool full = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const Color c = b.Pixel(x, y);
            // Red blended over white keeps red at 255 and moves green and blue together. Any other
            // colour means the wrong ink or an uneven blend.
            EXPECT_EQ(c.r, 255) << x << ", " << y;
            EXPECT_EQ(c.g, c.b) << x << ", " << y;
            full = full || c == kRed;
        }
    EXPECT_TRUE(full);
}

TEST(TextTest, DrawsOnlyInsideTheClip) {
    const Bitmap before = Checkerboard(60, 20);
    Bitmap whole = before;
    DrawText(whole, Point{3, 3}, "Hello");

    const Rect clip{8, 6, 20, 12};
    Bitmap clipped = before;
    clipped.SetClip(clip);
    DrawText(clipped, Point{3, 3}, "Hello");
    // Expected result: the unclipped drawing inside the clip, and the untouched checkerboard
    // outside it.
    EXPECT_TRUE(PixelsMatch(clipped, Painted(60, 20, [&](int x, int y) {
                                return clip.Contains(Point{x, y}) ? whole.Pixel(x, y) : before.Pixel(x, y);
                            })));
    // Dirty covers only what the clipped drawing changed.
    EXPECT_EQ(clipped.TakeDirty(), ChangedArea(clipped, before));
}

TEST(TextTest, TextPartlyOrWhollyOffTheBitmapDrawsWhatShows) {
    const Bitmap before(30, 12, platform::kWhite);
    Bitmap shifted = before;
    DrawText(shifted, Point{-4, -5}, "Hg");
    const Rect ink = ChangedArea(shifted, before);
    EXPECT_FALSE(ink.Empty());
    // At (-4, -5) the letters are cut by the bitmap's top-left edge, so the visible ink starts at
    // row 0 and column 0.
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.top, 0);

    // Origins near INT_MAX or at INT_MIN put the text wholly off the bitmap. Nothing may change,
    // even if adding glyph offsets to these origins wraps around.
    for (const Point far : {Point{INT_MAX - 2, 0}, Point{0, INT_MAX - 2}, Point{INT_MIN, INT_MIN}}) {
        Bitmap b = before;
        DrawText(b, far, "Hello");
        EXPECT_TRUE(PixelsMatch(b, before)) << far.x << ", " << far.y;
    }
}

TEST(TextTest, MeasureAddsUpTheLetters) {
    EXPECT_EQ(MeasureText("").width, 0);
    // An empty line still has the full line height, the same as a line with a capital and a
    // descender.
    EXPECT_EQ(MeasureText("").height, MeasureText("Hg").height);
    // Widths add with nothing between letters, and wide letters measure wider than narrow ones.
    EXPECT_EQ(MeasureText("ab").width, MeasureText("a").width + MeasureText("b").width);
    EXPECT_GT(MeasureText("WWW").width, MeasureText("iii").width);

    Bitmap b(10, 10, platform::kWhite);
    DrawText(b, Point{1, 1}, "");
    // Drawing nothing marks nothing dirty.
    EXPECT_TRUE(b.Dirty().Empty());
}

TEST(TextTest, BytesBeyondAsciiDrawInsideTheLineBox) {
    // Bytes above 0x7F and a control byte must still ink only inside the measured box.
    const std::string line = "caf\xC3\xA9\x01!";
    const Bitmap before(80, 20, platform::kWhite);
    Bitmap b = before;
    DrawText(b, Point{2, 2}, line);
    const platform::Size box = MeasureText(line);
    const Rect ink = ChangedArea(b, before);
    EXPECT_EQ(ink.Intersect(Rect::FromSize(2, 2, box.width, box.height)), ink);
}

}  // namespace
