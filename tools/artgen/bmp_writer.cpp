/*
 * Encodes a Raster as an uncompressed BMP in memory: a 14-byte file header, a 40-byte info header,
 * the palette for paletted depths, then pixel rows bottom-up, each padded to four bytes. At the
 * paletted depths every pixel is looked up by exact colour. WriteBmp encodes the whole image
 * before writing, so a palette error throws before anything reaches the path.
 */
#include "bmp_writer.h"

#include <stdexcept>

#include "file_io.h"
#include "little_endian.h"

namespace artgen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 dots per inch, the density the screens are laid out for.
constexpr std::int32_t kPixelsPerMetre = 3780;

// True colour gets an empty palette, so the colour-count field is 0 and no palette bytes are
// written.
std::vector<Rgb> PaletteOf(BmpDepth depth) {
    switch (depth) {
        case BmpDepth::kOneBit: return {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
        case BmpDepth::kFourBit: return {kStandardPalette.begin(), kStandardPalette.end()};
        case BmpDepth::kTrueColor: return {};
    }
    return {};
}

// A linear search that returns the first exact match; x and y serve only the error message.
std::uint8_t IndexOf(const std::vector<Rgb>& palette, Rgb c, int x, int y) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == c) return static_cast<std::uint8_t>(i);
    }
    throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                             ") has a colour outside the palette");
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Raster& image, BmpDepth depth) {
    const int bits = static_cast<int>(depth);
    const std::vector<Rgb> palette = PaletteOf(depth);
    const std::uint32_t width = static_cast<std::uint32_t>(image.Width());
    const std::uint32_t height = static_cast<std::uint32_t>(image.Height());
    // Every row is padded to a whole number of 32-bit words.
    const std::uint32_t stride = ((width * bits + 31) / 32) * 4;
    // For example, 14 + 40 + 4×16 = 118 at 4 bits, 62 at 1 bit and 54 at true colour.
    const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + 4 * palette.size();
    // For example, width 10 at 4 bits is 40 bits, rounded up to 2 words, so 8 bytes per row; at 24
    // bits it is 240 bits, so 32 bytes.
    const std::uint32_t imageSize = stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, dataOffset + imageSize);
    Put32(out, 0);  // reserved
    Put32(out, dataOffset);

    Put32(out, kInfoHeaderSize);
    Put32(out, width);
    Put32(out, height);  // positive: rows bottom-up
    Put16(out, 1);       // planes
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0);  // all colours important

    // Each entry is stored blue, green, red, then a zero byte.
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    // Bottom row first, to match the positive height written above.
    for (int y = image.Height() - 1; y >= 0; --y) {
        // A fresh zeroed row, so the packed indices can be OR-ed in and the padding bytes stay
        // zero.
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb c = image.At(x, y);
            switch (depth) {
                case BmpDepth::kTrueColor:
                    row[3 * x] = c.b;
                    row[3 * x + 1] = c.g;
                    row[3 * x + 2] = c.r;
                    break;
                case BmpDepth::kFourBit:
                    // The even pixel takes the high nibble: x = 0 is shifted by 4, x = 1 is not.
                    row[x / 2] |= static_cast<std::uint8_t>(IndexOf(palette, c, x, y) << (x % 2 ? 0 : 4));
                    break;
                case BmpDepth::kOneBit:
                    // The leftmost pixel takes the most significant bit: x = 0 goes to bit 7.
                    row[x / 8] |= static_cast<std::uint8_t>(IndexOf(palette, c, x, y) << (7 - x % 8));
                    break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void WriteBmp(const std::string& path, const Raster& image, BmpDepth depth) {
    WriteFile(path, EncodeBmp(image, depth));
}

}  // namespace artgen
