/*
 * Checks platform::Bitmap: size limits, reads and writes outside the bitmap or its clip, ClipScope
 * nesting, Fill and Draw cut to bitmap and clip, keyed drawing, drawing onto itself, and how the
 * dirty rectangle gathers writes. Most tests build the expected image pixel by pixel with Painted
 * and compare every pixel with PixelsMatch. The write tests also require TakeDirty to equal
 * exactly the rectangle written. They rely on Distinct giving each position of a pattern its own
 * colour, so a pixel copied to the wrong place shows up.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "pixel_support.h"
#include "platform/error.h"

namespace {

using countup_test::Distinct;
using countup_test::Painted;
using countup_test::PixelsMatch;
using platform::Bitmap;
using platform::Color;
using platform::DrawMode;
using platform::Rect;

constexpr Color kBackground{1, 2, 3};

// Formats a Rect as {left, top, right, bottom}, e.g. {2, 1, 5, 3}.
std::string Show(const Rect& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

TEST(BitmapTest, NewBitmapHasItsSizeFillAndWholeClip) {
    const Bitmap b(3, 2, platform::kYellow);
    EXPECT_EQ(b.GetSize(), (platform::Size{3, 2}));
    EXPECT_EQ(b.Clip(), b.Bounds());
    EXPECT_TRUE(b.Dirty().Empty());
    EXPECT_TRUE(PixelsMatch(b, Painted(3, 2, [](int, int) { return platform::kYellow; })));

    const Bitmap empty(0, 0);
    // A 0 × 0 bitmap has no bottom-left pixel to take a key from and reports black.
    EXPECT_EQ(empty.KeyColor(), platform::kBlack);
}

TEST(BitmapTest, RejectsNegativeAndAbsurdSizes) {
    const struct {
        int width, height;
    } cases[] = {
        {-1, 5},
        {5, -1},
        {INT_MIN, INT_MIN},
        {Bitmap::kMaxSide + 1, 1},
        {1, Bitmap::kMaxSide + 1},
        {Bitmap::kMaxSide, Bitmap::kMaxSide},  // each side allowed, the area is not
        {INT_MAX, INT_MAX},
    };
    // kMaxSide × kMaxSide is rejected even though each side alone is allowed, so the area is
    // limited too.
    for (const auto& c : cases)
        EXPECT_THROW(Bitmap(c.width, c.height), platform::Error) << c.width << " × " << c.height;
}

TEST(BitmapTest, ReadingOutsideThrowsAndWritingOutsideChangesNothing) {
    Bitmap b(4, 3, kBackground);
    // The clip {1, 1, 3, 2} holds just two pixels, (1, 1) and (2, 1).
    b.SetClip(Rect{1, 1, 3, 2});
    const Bitmap before = b;
    const struct { int x, y; } outside_bitmap[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {INT_MIN, 0}, {0, INT_MAX}};
    for (const auto& p : outside_bitmap) {
        EXPECT_THROW(b.Pixel(p.x, p.y), platform::Error) << p.x << ", " << p.y;
        // Writes outside the bitmap must neither throw nor change anything; this is checked
        // against `before` afterwards.
        b.SetPixel(p.x, p.y, platform::kWhite);
    }
    // Inside the bitmap but outside its clip: readable, not writable.
    b.SetPixel(0, 0, platform::kWhite);
    // Right and bottom edges are exclusive, so (3, 1) and (1, 2) lie just outside the clip.
    b.SetPixel(3, 1, platform::kWhite);
    b.SetPixel(1, 2, platform::kWhite);
    EXPECT_EQ(b.Pixel(3, 2), kBackground);
    EXPECT_TRUE(PixelsMatch(b, before));
    EXPECT_TRUE(b.Dirty().Empty());

    b.SetPixel(2, 1, platform::kWhite);
    EXPECT_EQ(b.Pixel(2, 1), platform::kWhite);
    // The one pixel written makes the dirty rectangle {2, 1, 3, 2}.
    EXPECT_EQ(b.TakeDirty(), (Rect{2, 1, 3, 2}));
}

TEST(BitmapTest, AClipScopeOnlyNarrowsAndRestoresTheClipHoweverItEnds) {
    Bitmap b(8, 6);
    {
        const platform::ClipScope outer(b, Rect{1, 1, 6, 5});
        {
            const platform::ClipScope inner(b, Rect{4, 0, 8, 3});
            // The inner scope gets the intersection: {4, 0, 8, 3} with {1, 1, 6, 5} is {4, 1, 6,
            // 3}.
            EXPECT_EQ(b.Clip(), (Rect{4, 1, 6, 3}));
        }
        EXPECT_EQ(b.Clip(), (Rect{1, 1, 6, 5}));
        try {
            // The exception unwinds this scope, which must still restore the outer clip.
            const platform::ClipScope failing(b, Rect{2, 2, 3, 3});
            throw platform::Error("a handler failed");
        } catch (const platform::Error&) {}
        EXPECT_EQ(b.Clip(), (Rect{1, 1, 6, 5}));
    }
    EXPECT_EQ(b.Clip(), b.Bounds());
}

TEST(BitmapTest, SetClipKeepsToTheBitmap) {
    Bitmap b(5, 4);
    // The clip is intersected with the bounds: {-3, 2, 9, 9} with {0, 0, 5, 4} gives {0, 2, 5, 4}.
    b.SetClip(Rect{-3, 2, 9, 9});
    EXPECT_EQ(b.Clip(), (Rect{0, 2, 5, 4}));
    b.ResetClip();
    EXPECT_EQ(b.Clip(), b.Bounds());
}

// Every pixel inside `written` must hold `inside(x, y)`, every other one its old colour.
::testing::AssertionResult WroteExactly(const Bitmap& after, const Bitmap& before, const Rect& written,
                                        const std::function<Color(int, int)>& inside) {
    // Builds the whole expected image, so a stray write outside `written` fails the comparison
    // just as a missed one inside does.
    const Bitmap expected = Painted(after.Width(), after.Height(), [&](int x, int y) {
        return written.Contains(platform::Point{x, y}) ? inside(x, y) : before.Pixel(x, y);
    });
    return PixelsMatch(after, expected);
}

TEST(BitmapTest, FillIsClippedToBitmapAndClip) {
    const struct {
        Rect area;
        Rect clip;
        Rect written;
    } cases[] = {
        {{2, 1, 5, 3}, {0, 0, 10, 8}, {2, 1, 5, 3}},
        {{-5, -5, 3, 2}, {0, 0, 10, 8}, {0, 0, 3, 2}},
        {{7, 6, 40, 40}, {0, 0, 10, 8}, {7, 6, 10, 8}},
        {{-5, -5, 40, 40}, {2, 1, 6, 4}, {2, 1, 6, 4}},
        {{0, 0, 3, 3}, {4, 4, 6, 6}, {}},
        {{5, 5, 5, 9}, {0, 0, 10, 8}, {}},  // no width
    };
    // For example, area {-5, -5, 3, 2} on the whole bitmap is cut to {0, 0, 3, 2}. Areas that miss
    // the clip, or have no width, must leave both pixels and dirty rectangle empty.
    for (const auto& c : cases) {
        Bitmap b = Painted(10, 8, [](int x, int y) { return Distinct(x, y); });
        const Bitmap before = b;
        b.SetClip(c.clip);
        b.Fill(c.area, platform::kMagenta);
        EXPECT_TRUE(WroteExactly(b, before, c.written, [](int, int) { return platform::kMagenta; }))
            << "area " << Show(c.area) << " clip " << Show(c.clip);
        EXPECT_EQ(b.TakeDirty(), c.written) << "area " << Show(c.area) << " clip " << Show(c.clip);
    }
}

class BitmapDrawTest : public ::testing::TestWithParam<DrawMode> {};

// A 4 × 3 source at many places on a 10 × 8 surface: inside, across each edge
// and corner, just outside, far outside, and within a clip rectangle.
TEST_P(BitmapDrawTest, DrawsExactlyTheClippedPart) {
    const DrawMode mode = GetParam();
    const Bitmap src = Painted(4, 3, [](int x, int y) { return Distinct(x, y); });
    const Color key = src.KeyColor();
    const Rect whole{0, 0, 10, 8};
    // For example, drawing at (-2, 2) puts source columns 2 and 3 on x 0 and 1, giving {0, 2, 2,
    // 5}. At (-3, -2) only source pixel (3, 2) lands, at (0, 0). Offsets near INT_MIN and INT_MAX
    // must write nothing, so offset plus size must not wrap into the surface.
    const struct {
        int x, y;
        Rect clip;
        Rect written;
    } cases[] = {
        {3, 2, whole, {3, 2, 7, 5}},
        {-2, 2, whole, {0, 2, 2, 5}},
        {8, 2, whole, {8, 2, 10, 5}},
        {3, -1, whole, {3, 0, 7, 2}},
        {3, 6, whole, {3, 6, 7, 8}},
        {-3, -2, whole, {0, 0, 1, 1}},
        {9, 7, whole, {9, 7, 10, 8}},
        {-4, 2, whole, {}},
        {10, 2, whole, {}},
        {3, -3, whole, {}},
        {3, 8, whole, {}},
        {INT_MIN, INT_MIN, whole, {}},
        {INT_MAX, INT_MAX, whole, {}},
        {INT_MAX - 1, 0, whole, {}},
        {3, 2, {2, 1, 6, 4}, {3, 2, 6, 4}},
        {0, 0, {2, 1, 6, 4}, {2, 1, 4, 3}},
        {5, 3, {2, 1, 6, 4}, {5, 3, 6, 4}},
        {7, 5, {2, 1, 6, 4}, {}},
    };
    for (const auto& c : cases) {
        Bitmap dst(10, 8, kBackground);
        dst.SetClip(c.clip);
        const Bitmap before = dst;
        dst.Draw(c.x, c.y, src, mode);
        const auto drawn = [&](int x, int y) {
            // The source pixel under (x, y) is found by subtracting the draw offset.
            const Color s = src.Pixel(x - c.x, y - c.y);
            // In keyed mode, a source pixel of the key colour keeps the destination's old colour.
            return mode == DrawMode::Keyed && s == key ? before.Pixel(x, y) : s;
        };
        EXPECT_TRUE(WroteExactly(dst, before, c.written, drawn))
            << "at (" << c.x << ", " << c.y << ") clip " << Show(c.clip);
        EXPECT_EQ(dst.TakeDirty(), c.written) << "at (" << c.x << ", " << c.y << ") clip " << Show(c.clip);
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, BitmapDrawTest, ::testing::Values(DrawMode::Opaque, DrawMode::Keyed),
                         [](const auto& test) { return test.param == DrawMode::Opaque ? "Opaque" : "Keyed"; });

TEST(BitmapTest, KeyedDrawLeavesExactlyTheKeyColourOut) {
    constexpr Color kKey{0, 0, 0};
    constexpr Color kNearKey{0, 0, 1};
    // Bottom-left (0, 2) is the key; the key also sits in the middle.
    Bitmap src = Painted(3, 3, [](int x, int y) { return Distinct(x, y); });
    // (0, 2) is the bottom-left pixel, which KeyColor reports as the key.
    src.SetPixel(0, 2, kKey);
    src.SetPixel(1, 1, kKey);
    // Differs from the key by one in blue and must still be drawn, since only an exact match is
    // left out.
    src.SetPixel(2, 2, kNearKey);
    src.SetMode(DrawMode::Keyed);
    EXPECT_EQ(src.KeyColor(), kKey);

    const Bitmap below = Painted(5, 5, [](int x, int y) { return Distinct(x, y, 50); });
    Bitmap once = below;
    // With no mode given, Draw uses the Keyed mode set on src.
    once.Draw(1, 1, src);  // takes the source's own mode
    const Bitmap expected = Painted(5, 5, [&](int x, int y) {
        const bool over = x >= 1 && x < 4 && y >= 1 && y < 4;
        if (!over || src.Pixel(x - 1, y - 1) == kKey) return below.Pixel(x, y);
        return src.Pixel(x - 1, y - 1);
    });
    EXPECT_TRUE(PixelsMatch(once, expected));
    // Destination (3, 3) takes source (2, 2) at offset (1, 1).
    EXPECT_EQ(once.Pixel(3, 3), kNearKey);

    Bitmap twice = once;
    // A second keyed draw writes the same colours again, so the result does not change.
    twice.Draw(1, 1, src);
    EXPECT_TRUE(PixelsMatch(twice, once));

    Bitmap opaque = below;
    opaque.Draw(1, 1, src, DrawMode::Opaque);
    // Opaque ignores the key: destination (2, 2) gets the key colour from source (1, 1).
    EXPECT_EQ(opaque.Pixel(2, 2), kKey);
}

TEST(BitmapTest, NegativeOffsetCutsOneCellOutOfASheet) {
    constexpr int kCellWidth = 4;
    constexpr int kCellHeight = 3;
    constexpr int kCells = 5;
    const Bitmap sheet = Painted(kCellWidth * kCells, kCellHeight,
                                 [](int x, int y) { return Distinct(x % kCellWidth, y, x / kCellWidth); });
    for (int cell = 0; cell < kCells; ++cell) {
        Bitmap small(kCellWidth, kCellHeight, kBackground);
        // For cell 2 the offset is -8: sheet columns 8 to 11 land on 0 to 3, and the rest is cut
        // off.
        small.Draw(-kCellWidth * cell, 0, sheet, DrawMode::Opaque);
        EXPECT_TRUE(
            PixelsMatch(small, Painted(kCellWidth, kCellHeight, [&](int x, int y) { return Distinct(x, y, cell); })))
            << "cell " << cell;
    }
}

TEST(BitmapTest, DrawingOntoItselfUsesThePixelsFromBeforeTheDraw) {
    for (DrawMode mode : {DrawMode::Opaque, DrawMode::Keyed}) {
        Bitmap b = Painted(6, 4, [](int x, int y) { return Distinct(x, y); });
        // Source and destination overlap. The result must match copying from the pixels as they
        // were before the draw.
        b.Draw(1, 1, b, mode);
        // The key pixel (0, 3) lands outside, and no other pixel has its colour.
        EXPECT_TRUE(PixelsMatch(
            b, Painted(6, 4, [](int x, int y) { return x < 1 || y < 1 ? Distinct(x, y) : Distinct(x - 1, y - 1); })));
    }
}

TEST(BitmapTest, DirtyRectangleGathersWritesUntilTaken) {
    Bitmap b(20, 10);
    b.Fill(Rect{2, 2, 4, 4}, platform::kWhite);
    b.SetPixel(10, 7, platform::kWhite);
    // Only the rows from 0 to 2 of this draw land, writing {15, 0, 20, 2}. With {2, 2, 4, 4} and
    // {10, 7, 11, 8}, the bounding box is {2, 0, 20, 8}.
    b.Draw(15, -2, Bitmap(10, 4), DrawMode::Opaque);
    EXPECT_EQ(b.Dirty(), (Rect{2, 0, 20, 8}));
    EXPECT_EQ(b.TakeDirty(), (Rect{2, 0, 20, 8}));
    EXPECT_TRUE(b.Dirty().Empty());

    // Writes that land nowhere leave nothing to present.
    b.Fill(Rect{-5, -5, 0, 0}, platform::kWhite);
    b.Draw(30, 0, Bitmap(3, 3), DrawMode::Opaque);
    b.SetPixel(-1, 0, platform::kWhite);
    EXPECT_TRUE(b.TakeDirty().Empty());
}

}  // namespace
