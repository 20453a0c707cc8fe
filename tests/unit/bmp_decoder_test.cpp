/*
 * Tests the BMP decoder against the hand-built fixtures, in two ways. Each fixture is either
 * decoded whole and compared pixel by pixel, or damaged at one header field or byte and expected
 * to throw a platform::Error whose text holds a given fragment. The helpers copy a fixture and
 * patch a little-endian field at one of the offsets below, so each damaged case differs from a
 * valid file in exactly one place. Every shorter prefix of a fixture must fail, and ReadBmpSize
 * must agree with the decoded size.
 */
#include "platform/bmp_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "bmp_fixtures.h"
#include "pixel_support.h"
#include "platform/error.h"

namespace {

using countup_test::PixelsMatch;
using platform::Bitmap;
using platform::Color;
using platform::DecodeBmp;
using platform::ReadBmpSize;
using Bytes = std::vector<std::uint8_t>;
using namespace countup_test;  // the fixtures

// Offsets of the header fields the table below damages.
constexpr std::size_t kFileSizeField = 2;
// The information header starts at 14, right after the 14-byte file header, so width sits 4 bytes
// into it and the colours-used count 32 bytes in.
constexpr std::size_t kDataOffsetField = 10;
constexpr std::size_t kHeaderSizeField = 14;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kPlanesField = 26;
constexpr std::size_t kBitsField = 28;
constexpr std::size_t kCompressionField = 30;
constexpr std::size_t kColoursUsedField = 46;

// Rows are listed top first, so the first inner list becomes y 0. The width comes from the first
// row, so at least one row must be given and every row should be that long.
Bitmap FromRows(std::initializer_list<std::initializer_list<Color>> rows) {
    const int width = static_cast<int>(rows.begin()->size());
    Bitmap b(width, static_cast<int>(rows.size()));
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (Color c : row) b.SetPixel(x++, y, c);
        ++y;
    }
    return b;
}

Bytes Copy(std::span<const std::uint8_t> bytes) { return Bytes(bytes.begin(), bytes.end()); }

// Writes the value least significant byte first, as BMP stores it; for example, -2 cast to 32 bits
// becomes FE FF FF FF, which is the top-down height kBmp4 holds.
Bytes With32(std::span<const std::uint8_t> base, std::size_t at, std::uint32_t value) {
    Bytes b = Copy(base);
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return b;
}

Bytes With16(std::span<const std::uint8_t> base, std::size_t at, std::uint16_t value) {
    Bytes b = Copy(base);
    b[at] = static_cast<std::uint8_t>(value);
    b[at + 1] = static_cast<std::uint8_t>(value >> 8);
    return b;
}

Bytes WithByte(std::span<const std::uint8_t> base, std::size_t at, std::uint8_t value) {
    Bytes b = Copy(base);
    b[at] = value;
    return b;
}

// The same file with a longer information header of `header_size` bytes.
Bytes WithLongerHeader(std::span<const std::uint8_t> base, std::uint32_t header_size) {
    Bytes b = Copy(base);
    // The extra bytes go in at 54, the end of the 40-byte header, ahead of the palette and pixels.
    // With kBmp4 and 108, 68 zeros go in and the data offset moves from 66 to 134. Only the
    // offset's low byte is read back here, and in these fixtures it holds the whole offset.
    const std::uint32_t extra = header_size - 40;
    b.insert(b.begin() + 54, extra, 0);
    b = With32(b, kHeaderSizeField, header_size);
    return With32(b, kDataOffsetField, b[kDataOffsetField] + extra);
}

// These are the two palette entries of kBmp1, stored blue-green-red as 200 10 20 and 30 40 250, so
// a 0 bit should decode to kBmp1Zero and a 1 bit to kBmp1One.
constexpr Color kBmp1Zero{20, 10, 200};
constexpr Color kBmp1One{250, 40, 30};

TEST(BmpDecoderTest, DecodesEveryDepthAndRowOrder) {
    const Color z = kBmp1Zero;
    const Color o = kBmp1One;
    const Color k = platform::kBlack;
    const Color y = platform::kYellow;
    const Color s{192, 192, 192};
    // Negating the height of kBmp24 makes the same stored rows read top first, so blue and (10,
    // 20, 30) move to y 0. A stored file size of 0 still decodes, and a longer header only shifts
    // where the data starts.
    const struct {
        const char* name;
        Bytes bytes;
        Bitmap expected;
    } cases[] = {
        {"1 bit", Copy(kBmp1), FromRows({{o, z, o, o, z, z, o, o, o, z}, {z, o, z, z, o, o, z, z, z, o}})},
        {"4 bits, top-down", Copy(kBmp4), FromRows({{y, s, k}, {k, y, s}})},
        {"4 bits, sixteen colours", Copy(kBmp4Full), FromRows({{{252, 251, 250}, {9, 8, 7}}})},
        {"8 bits", Copy(kBmp8), FromRows({{{200, 100, 50}, {1, 2, 3}}, {{1, 2, 3}, {200, 100, 50}}})},
        {"24 bits", Copy(kBmp24), FromRows({{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {10, 20, 30}}})},
        {"24 bits, top-down", With32(kBmp24, kHeightField, static_cast<std::uint32_t>(-2)),
         FromRows({{{0, 0, 255}, {10, 20, 30}}, {{255, 0, 0}, {0, 255, 0}}})},
        {"stored file size of 0", With32(kBmp24, kFileSizeField, 0),
         FromRows({{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {10, 20, 30}}})},
        {"108-byte header", WithLongerHeader(kBmp4, 108), FromRows({{y, s, k}, {k, y, s}})},
        {"124-byte header", WithLongerHeader(kBmp24, 124),
         FromRows({{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {10, 20, 30}}})},
    };
    // Comparing with ReadBmpSize in each case ties the header-only path to the full decode.
    for (const auto& c : cases) {
        EXPECT_TRUE(PixelsMatch(DecodeBmp(c.bytes), c.expected)) << c.name;
        EXPECT_EQ(ReadBmpSize(c.bytes), c.expected.GetSize()) << c.name;
    }
}

// Worked cases in the table: kBmp24 rows take 8 bytes each, so offset 55 leaves 15 of the 16
// needed. Width 3 needs 9 bytes padded to 12 per row. kBmp8's palette fills bytes 54 to 61, so
// offset 58 falls inside it. 0x40000001 colours times 4 bytes wraps a 32-bit product to 4. Byte 66
// of kBmp4 set to 0x52 makes the first two indices 5 and 2 against three colours.
TEST(BmpDecoderTest, RejectsDamagedFilesWithAReason) {
    const std::uint32_t minus_two = static_cast<std::uint32_t>(-2);
    // Heights are signed 32-bit values, and 0x80000000 is the lowest of them, whose negation does
    // not fit.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;  // a part of the error text
    } cases[] = {
        {"empty", {}, "BM"},
        {"other signature", WithByte(kBmp24, 0, 'X'), "BM"},
        {"core header", With32(kBmp24, kHeaderSizeField, 12), "information header of 12"},
        {"OS/2 header", With32(kBmp24, kHeaderSizeField, 64), "information header of 64"},
        {"odd header size", With32(kBmp24, kHeaderSizeField, 41), "information header"},
        {"header larger than the file", With32(kBmp24, kHeaderSizeField, 124), "cut short"},
        {"zero width", With32(kBmp24, kWidthField, 0), "invalid size"},
        {"zero height", With32(kBmp24, kHeightField, 0), "invalid size"},
        {"negative width", With32(kBmp24, kWidthField, minus_two), "invalid size"},
        {"lowest height", With32(kBmp24, kHeightField, 0x80000000u), "too large"},
        {"too wide", With32(kBmp24, kWidthField, 16385), "too large"},
        {"too many pixels", With32(With32(kBmp1, kWidthField, 16384), kHeightField, 16384), "too large"},
        {"two planes", With16(kBmp24, kPlanesField, 2), "planes"},
        {"16 bits", With16(kBmp24, kBitsField, 16), "bits per pixel"},
        {"32 bits", With16(kBmp24, kBitsField, 32), "bits per pixel"},
        {"0 bits", With16(kBmp24, kBitsField, 0), "bits per pixel"},
        {"run-length coded", With32(kBmp8, kCompressionField, 1), "compressed"},
        {"bit fields", With32(kBmp24, kCompressionField, 3), "compressed"},
        {"more colours than the depth allows", With32(kBmp1, kColoursUsedField, 3), "palette colours"},
        {"colour count that overflows", With32(kBmp8, kColoursUsedField, 0x40000001u), "palette colours"},
        {"palette beyond the file", With32(kBmp8, kColoursUsedField, 256), "palette runs past"},
        {"data offset zero", With32(kBmp24, kDataOffsetField, 0), "data offset"},
        {"data offset inside the palette", With32(kBmp8, kDataOffsetField, 58), "data offset"},
        {"data offset beyond the file", With32(kBmp24, kDataOffsetField, 71), "data offset"},
        {"largest data offset", With32(kBmp24, kDataOffsetField, 0xFFFFFFFFu), "data offset"},
        {"data offset leaving too little", With32(kBmp24, kDataOffsetField, 55), "cut short"},
        {"more rows than stored", With32(kBmp24, kHeightField, 3), "cut short"},
        {"more top-down rows than stored", With32(kBmp24, kHeightField, static_cast<std::uint32_t>(-3)), "cut short"},
        {"wider rows than stored", With32(kBmp24, kWidthField, 3), "cut short"},
        {"index beyond a short palette", WithByte(kBmp4, 66, 0x52), "uses colour 5 of a palette of 3"},
        {"index beyond the palette, 8 bits", WithByte(kBmp8, 63, 2), "uses colour 2 of a palette of 2"},
        {"1 bit with a one-colour palette", With32(kBmp1, kColoursUsedField, 1), "palette of 1"},
    };
    // A decode that returns counts as a failure. Only platform::Error is caught, so any other
    // exception escapes and fails the test as well.
    for (const auto& c : cases) {
        try {
            DecodeBmp(c.bytes);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const platform::Error& e) {
            // The reason only has to appear somewhere in the text, so a fragment such as "cut
            // short" is enough.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.name << ": \"" << e.what() << "\" does not say \"" << c.reason << "\"";
        }
    }
}

// Every proper prefix of each fixture must be refused by both calls, from 0 bytes up to one short
// of the whole. This includes cuts that leave the headers whole but the pixels short.
TEST(BmpDecoderTest, EveryTruncationIsAnError) {
    for (std::span<const std::uint8_t> whole :
         {std::span<const std::uint8_t>(kBmp1), std::span<const std::uint8_t>(kBmp4),
          std::span<const std::uint8_t>(kBmp4Full), std::span<const std::uint8_t>(kBmp8),
          std::span<const std::uint8_t>(kBmp24)}) {
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A copy of exactly `length` bytes, so a read past it is caught by sanitizers.
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(DecodeBmp(cut), platform::Error) << length << " of " << whole.size() << " bytes";
            EXPECT_THROW(ReadBmpSize(cut), platform::Error) << length << " of " << whole.size() << " bytes";
        }
    }
}

TEST(BmpDecoderTest, SizeComesFromTheHeadersAlone) {
    // The pixels are never looked at, so a bad palette index does not matter here.
    EXPECT_EQ(ReadBmpSize(WithByte(kBmp4, 66, 0x52)), (platform::Size{3, 2}));
    // Two bits per pixel is not a depth the decoder reads, and ReadBmpSize must still refuse it,
    // so the header checks apply even when only the size is wanted.
    EXPECT_THROW(ReadBmpSize(With16(kBmp4, kBitsField, 2)), platform::Error);
}

}  // namespace
