/*
 * Tests the JPEG decoder on images made by the test encoder EncodeJpeg. Baseline, progressive and
 * grey files must decode to their source pixels within a small tolerance, and damaged or cut files
 * must throw platform::Error. ReadJpegInfo must report the size and progressiveness from the
 * headers alone. Strict mode rejects any damage, while Lenient still returns a full-size image
 * once coded data is present. The second namespace checks that DecodeJpegOnto writes into a
 * clipped bitmap exactly what decoding and then drawing would, including the dirty area.
 */
#include "platform/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pixel_support.h"
#include "platform/error.h"

namespace {

using countup_test::EncodeJpeg;
using countup_test::JpegKind;
using countup_test::Painted;
using countup_test::PixelsMatch;
using platform::Bitmap;
using platform::Color;
using platform::DecodeJpeg;
using platform::JpegStrictness;
using platform::ReadJpegInfo;
using Bytes = std::vector<std::uint8_t>;

// JPEG keeps flat blocks aligned to its 16 × 16 units almost exactly, except
// within a pixel or two of a colour edge, where the decoder smooths the
// half-resolution colour across the edge.
constexpr int kTolerance = 3;
// With kEdge 2, rows and columns 2 to 13 of each block are compared, and 0, 1, 14 and 15 are
// skipped.
constexpr int kEdge = 2;

// Compares the pixels of each 16 × 16 block that lie at least kEdge from its border.
::testing::AssertionResult BlockInsidesMatch(const Bitmap& actual, const Bitmap& expected) {
    // Sizes that differ are left to PixelsMatch, which reports the mismatch; the masked copy below
    // needs both bitmaps to be the same size.
    if (actual.GetSize() != expected.GetSize()) return PixelsMatch(actual, expected);
    const auto inside = [](int v) { return v % 16 >= kEdge && v % 16 < 16 - kEdge; };
    const Bitmap masked = Painted(actual.Width(), actual.Height(), [&](int x, int y) {
        // Pixels near a block border are taken from expected, so they match by construction and
        // only the insides are really compared.
        return inside(x) && inside(y) ? actual.Pixel(x, y) : expected.Pixel(x, y);
    });
    return PixelsMatch(masked, expected, kTolerance);
}

// Four flat 16 × 16 quadrants, so a swapped channel, a flipped row order or a
// mirrored column shows at once.
Bitmap Quadrants() {
    return Painted(32, 32, [](int x, int y) {
        if (y < 16) return x < 16 ? Color{255, 0, 0} : Color{0, 255, 0};
        return x < 16 ? Color{0, 0, 255} : Color{255, 255, 255};
    });
}

// The position of the first marker FF `code`.
std::size_t MarkerAt(const Bytes& jpeg, std::uint8_t code) {
    // Scans byte by byte for FF followed by code and returns the first hit. On no hit it records a
    // failure and returns 0, so the caller carries on from the start of the file.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    ADD_FAILURE() << "no marker FF " << std::hex << int{code};
    return 0;
}

constexpr std::uint8_t kStartOfScan = 0xDA;

// Sets the frame size in the start-of-frame marker (FF C0 baseline, FF C2 progressive).
Bytes WithFrameSize(Bytes jpeg, std::uint8_t frame_marker, int width, int height) {
    const std::size_t at = MarkerAt(jpeg, frame_marker);
    // In a start-of-frame segment the marker is followed by a 2-byte length and a 1-byte sample
    // precision, then height and width as 16-bit big-endian values at 5 and 7.
    jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[at + 6] = static_cast<std::uint8_t>(height);
    jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<std::uint8_t>(width);
    return jpeg;
}

struct Kind {
    const char* name;
    JpegKind kind;
    std::uint8_t frame_marker;
    bool progressive;
};
constexpr Kind kKinds[] = {
    {"baseline", JpegKind::Baseline, 0xC0, false},
    {"progressive", JpegKind::Progressive, 0xC2, true},
};

// Both strictness modes must decode a valid file alike, and ReadJpegInfo must give back the size
// and kind it was encoded with.
TEST(JpegDecoderTest, DecodesBaselineAndProgressiveToTheirPixels) {
    const Bitmap image = Quadrants();
    for (const Kind& k : kKinds) {
        const Bytes jpeg = EncodeJpeg(image, k.kind);
        const platform::JpegInfo info = ReadJpegInfo(jpeg);
        EXPECT_EQ(info.size, image.GetSize()) << k.name;
        EXPECT_EQ(info.progressive, k.progressive) << k.name;
        for (JpegStrictness strictness : {JpegStrictness::Strict, JpegStrictness::Lenient})
            EXPECT_TRUE(BlockInsidesMatch(DecodeJpeg(jpeg, strictness), image)) << k.name;
    }
}

TEST(JpegDecoderTest, DecodesGreyAndSizesThatAreNotWholeBlocks) {
    // 21 × 13 is not a whole number of blocks, so the decoder must drop the padding of the last
    // block row and column. The grey edge at x 8 lies on an 8-pixel block border and grey has no
    // half-resolution colour, so every pixel is compared.
    const Bitmap grey = Painted(21, 13, [](int x, int) { return x < 8 ? Color{40, 40, 40} : Color{200, 200, 200}; });
    EXPECT_TRUE(
        PixelsMatch(DecodeJpeg(EncodeJpeg(grey, JpegKind::Grayscale), JpegStrictness::Strict), grey, kTolerance));

    const Bitmap odd(21, 13, Color{90, 160, 30});
    for (const Kind& k : kKinds)
        EXPECT_TRUE(PixelsMatch(DecodeJpeg(EncodeJpeg(odd, k.kind), JpegStrictness::Strict), odd, kTolerance))
            << k.name;
}

TEST(JpegDecoderTest, RejectsWhatIsNotAUsableJpeg) {
    const Bytes baseline = EncodeJpeg(Quadrants(), JpegKind::Baseline);
    const Bytes progressive = EncodeJpeg(Quadrants(), JpegKind::Progressive);
    Bytes twelve_bit = baseline;
    // The byte 4 past FF C0 is the sample precision, and 12 asks for 12-bit samples.
    twelve_bit[MarkerAt(twelve_bit, 0xC0) + 4] = 12;
    Bytes no_scan = baseline;
    // Cutting at the scan marker and appending FF D9, the end-of-image marker, leaves every header
    // but no scan.
    no_scan.resize(MarkerAt(no_scan, kStartOfScan));
    no_scan.insert(no_scan.end(), {0xFF, 0xD9});
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "Empty input"},
        {"start marker only", {0xFF, 0xD8}, ""},
        {"start marker and rubbish", {0xFF, 0xD8, 0x12, 0x34, 0x56, 0x78}, ""},
        {"a BMP", {'B', 'M', 0, 0, 0, 0, 0, 0}, "Not a JPEG"},
        {"zero height", WithFrameSize(baseline, 0xC0, 32, 0), ""},
        {"zero width", WithFrameSize(progressive, 0xC2, 0, 32), ""},
        {"too large", WithFrameSize(baseline, 0xC0, 20000, 20000), "too large"},
        {"too many pixels", WithFrameSize(progressive, 0xC2, 16384, 16384), "too large"},
        {"12-bit samples", twelve_bit, ""},
        {"no scan", no_scan, ""},
    };
    // An empty reason matches any text, since finding an empty string returns 0, so those cases
    // only require some platform::Error. Every case must fail in both modes.
    for (const auto& c : cases) {
        for (JpegStrictness strictness : {JpegStrictness::Strict, JpegStrictness::Lenient}) {
            try {
                DecodeJpeg(c.bytes, strictness);
                ADD_FAILURE() << c.name << ": decoded";
            } catch (const platform::Error& e) {
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                    << c.name << ": \"" << e.what() << "\" does not say \"" << c.reason << "\"";
            }
        }
    }
}

TEST(JpegDecoderTest, EveryTruncationFailsStrictAndNeverEndsTheProcess) {
    for (const Kind& k : kKinds) {
        const Bytes whole = EncodeJpeg(Quadrants(), k.kind);
        const std::size_t sos = MarkerAt(whole, kStartOfScan);
        // The scan segment's big-endian length at sos + 2 counts its own two bytes, so sos + 2 +
        // length is the first byte of coded data. A three-component scan header is 12 long, which
        // puts that byte at sos + 14.
        const std::size_t first_scan_data = sos + 2 + (std::size_t{whole[sos + 2]} << 8) + whole[sos + 3];
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(DecodeJpeg(cut, JpegStrictness::Strict), platform::Error) << k.name << " cut at " << length;
            // Lenient fills in what is missing, as a viewer would; but a cut
            // before any coded data leaves nothing to show.
            try {
                // For Lenient, any cut that decodes must still give all 32 × 32 pixels.
                EXPECT_EQ(DecodeJpeg(cut, JpegStrictness::Lenient).GetSize(), (platform::Size{32, 32}))
                    << k.name << " cut at " << length;
            } catch (const platform::Error&) {
                // A one-scan file decodes from wherever its coded data is cut.
                if (!k.progressive) {
                    EXPECT_LT(length, first_scan_data) << k.name << " cut at " << length;
                }
            }
        }
    }
}

TEST(JpegDecoderTest, DamagedScanFailsStrictAndDecodesLenient) {
    for (const Kind& k : kKinds) {
        Bytes jpeg = EncodeJpeg(Quadrants(), k.kind);
        // A restart marker where none belongs breaks the coded data off early.
        const std::size_t at = MarkerAt(jpeg, kStartOfScan) + 20;
        // FF D3 is the restart marker RST3.
        jpeg[at] = 0xFF;
        jpeg[at + 1] = 0xD3;
        EXPECT_THROW(DecodeJpeg(jpeg, JpegStrictness::Strict), platform::Error) << k.name;
        EXPECT_EQ(DecodeJpeg(jpeg, JpegStrictness::Lenient).GetSize(), (platform::Size{32, 32})) << k.name;
    }
}

TEST(JpegDecoderTest, InfoReadsOnlyTheHeader) {
    Bytes jpeg = EncodeJpeg(Quadrants(), JpegKind::Progressive);
    // Keeping 12 bytes past the scan marker keeps every header before it and drops the coded data,
    // so the info must come from the headers alone.
    jpeg.resize(MarkerAt(jpeg, kStartOfScan) + 12);
    const platform::JpegInfo info = ReadJpegInfo(jpeg);
    EXPECT_EQ(info.size, (platform::Size{32, 32}));
    EXPECT_TRUE(info.progressive);

    EXPECT_THROW(ReadJpegInfo(Bytes{}), platform::Error);
    // A start marker followed by a lone FF is a cut-off marker, and 30000 wide exceeds the size
    // limit, so both must be refused even when only the info is read.
    EXPECT_THROW(ReadJpegInfo(Bytes{0xFF, 0xD8, 0xFF}), platform::Error);
    EXPECT_THROW(ReadJpegInfo(WithFrameSize(jpeg, 0xC2, 30000, 10)), platform::Error);
}

}  // namespace

namespace decode_onto {

using platform::Rect;

// drawn is what DecodeJpegOnto should return, namely whether any pixel of the image lands inside
// the clip.
struct Placement {
    const char* name;
    int x, y;
    Rect clip;
    bool drawn;
};

// A 48 × 48 destination; the 32 × 32 image crosses each edge of the clip in turn.
constexpr Placement kPlacements[] = {
    {"inside", 8, 8, {0, 0, 48, 48}, true},
    {"over the left edge", -5, 8, {0, 0, 48, 48}, true},
    {"over the right edge", 30, 8, {0, 0, 48, 48}, true},
    {"over the top edge", 8, -7, {0, 0, 48, 48}, true},
    {"over the bottom edge", 8, 30, {0, 0, 48, 48}, true},
    {"over every edge of a small clip", 0, 0, {10, 11, 21, 19}, true},
    {"over a clip's left and top edges", 8, 8, {12, 3, 44, 45}, true},
    {"over a clip's right and bottom edges", 8, 8, {0, 0, 30, 25}, true},
    {"one row and one column inside", 39, 39, {0, 0, 40, 40}, true},
    {"beside the clip", 8, 8, {41, 0, 48, 48}, false},
    {"below the bitmap", 8, 48, {0, 0, 48, 48}, false},
    {"far off", 2147483000, -2147483000, {0, 0, 48, 48}, false},
};

// At (8, 8) the image spans 8 to 39 on each axis, so a clip starting at 41 shares no pixel with
// it. At (39, 39), a clip ending at 40 keeps one row and one column.
TEST(JpegDecoderTest, DecodingOntoABitmapWritesWhatDrawingTheDecodedImageWould) {
    // Every pixel differs from its neighbours, so a row or column off by one shows.
    const Bitmap image = Painted(32, 32, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8),
                     static_cast<std::uint8_t>((x * 5 + y * 3) % 256)};
    });
    for (const Kind& k : kKinds) {
        const Bytes jpeg = EncodeJpeg(image, k.kind);
        const Bitmap decoded = DecodeJpeg(jpeg, JpegStrictness::Strict);
        for (const Placement& p : kPlacements) {
            SCOPED_TRACE(std::string(k.name) + ", " + p.name);
            // Both bitmaps start filled with {1, 2, 3}, so any pixel written outside the clip or
            // the image shows up as a difference.
            Bitmap expected(48, 48, Color{1, 2, 3});
            expected.SetClip(p.clip);
            expected.Draw(p.x, p.y, decoded);
            Bitmap actual(48, 48, Color{1, 2, 3});
            actual.SetClip(p.clip);
            // The return value, the pixels and the dirty area must all equal what Draw produced.
            EXPECT_EQ(platform::DecodeJpegOnto(jpeg, JpegStrictness::Strict, actual, p.x, p.y), p.drawn);
            EXPECT_TRUE(PixelsMatch(actual, expected));
            EXPECT_EQ(actual.Dirty(), expected.Dirty());
        }
    }
}

TEST(JpegDecoderTest, DecodingOntoABitmapFailsOnDamageInWhatItShows) {
    for (const Kind& k : kKinds) {
        const Bytes whole = EncodeJpeg(Quadrants(), k.kind);
        // Drawing at (0, 0) onto a 32 × 32 bitmap shows the whole image, so damage anywhere in the
        // cut lies in what is shown and Strict must throw. Empty input must throw too.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
        Bitmap onto(32, 32);
        EXPECT_THROW(platform::DecodeJpegOnto(cut, JpegStrictness::Strict, onto, 0, 0), platform::Error) << k.name;
        EXPECT_THROW(platform::DecodeJpegOnto({}, JpegStrictness::Strict, onto, 0, 0), platform::Error) << k.name;
    }
}

}  // namespace decode_onto
