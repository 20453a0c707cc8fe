/*
 * Turns BMP bytes into a Bitmap in two steps. ReadLayout reads the headers and checks each offset,
 * count and length against the real byte count, returning a Layout. Only then does DecodeBmp read
 * the palette and pixel rows where that Layout says. ReadBmpSize runs the same checks and stops
 * there.
 */
#include "platform/bmp_decoder.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/error.h"

namespace platform {

namespace {

// The file header holds "BM", the file size, two reserved words and the pixel data offset.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Later versions of the information header begin with the same 40 bytes; for
// an uncompressed file the fields they add (masks, colour space) change nothing.
constexpr std::array<std::uint32_t, 4> kLongerInfoHeaderSizes{52, 56, 108, 124};
constexpr std::uint32_t kUncompressed = 0;

// Where the fields the decoder reads lie, counted from the start of the file:
// the file header's, then the information header's that follows it.
namespace field {
constexpr std::size_t kDataOffset = 10;
// The header size is the information header's first field, at byte 14; width follows at 18, height
// at 22, planes at 26, bits at 28, compression at 30 and colours used at 46.
constexpr std::size_t kInfoHeaderSize = kFileHeaderSize;
constexpr std::size_t kWidth = kFileHeaderSize + 4;
constexpr std::size_t kHeight = kFileHeaderSize + 8;
constexpr std::size_t kPlanes = kFileHeaderSize + 12;
constexpr std::size_t kBitsPerPixel = kFileHeaderSize + 14;
constexpr std::size_t kCompression = kFileHeaderSize + 16;
constexpr std::size_t kColoursUsed = kFileHeaderSize + 32;
}  // namespace field

// Every read is at an offset the caller has already checked against the size.
class LittleEndian {
public:
    explicit LittleEndian(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8)); }
    std::uint32_t U32(std::size_t at) const {
        return std::uint32_t{bytes_[at]} | (std::uint32_t{bytes_[at + 1]} << 8) |
               (std::uint32_t{bytes_[at + 2]} << 16) | (std::uint32_t{bytes_[at + 3]} << 24);
    }
    // The bits are read as two's complement, so 0xFFFFFFFE reads as -2; the height field needs the
    // sign.
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }

private:
    std::span<const std::uint8_t> bytes_;
};

// Where everything lies, worked out and checked against the file's real size
// before a single pixel is read.
struct Layout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bits = 0;
    std::size_t palette_at = 0;
    std::uint32_t palette_count = 0;
    std::size_t data_at = 0;
    std::size_t stride = 0;
};

std::string Num(std::int64_t n) { return std::to_string(n); }

Layout ReadLayout(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        throw Error("not a BMP file: it does not begin with \"BM\"");
    const std::size_t size = bytes.size();
    // Eighteen bytes reach the end of the header size field, the first value read.
    if (size < kFileHeaderSize + 4) throw Error("BMP file is cut short inside its headers");
    const LittleEndian in(bytes);

    const std::uint32_t header_size = in.U32(field::kInfoHeaderSize);
    bool known = header_size == kInfoHeaderSize;
    for (std::uint32_t longer : kLongerInfoHeaderSizes) known = known || header_size == longer;
    if (!known)
        throw Error("BMP has an information header of " + Num(header_size) +
                    " bytes; only the 40-byte header is supported");
    // Each accepted size is at least 40, so this covers every field read below; colours used ends
    // at byte 50 of at least 54.
    if (size < kFileHeaderSize + header_size) throw Error("BMP file is cut short inside its headers");

    Layout l;
    const std::int32_t width = in.I32(field::kWidth);
    const std::int32_t stored_height = in.I32(field::kHeight);
    const std::uint16_t planes = in.U16(field::kPlanes);
    l.bits = in.U16(field::kBitsPerPixel);
    const std::uint32_t compression = in.U32(field::kCompression);
    const std::uint32_t colours_used = in.U32(field::kColoursUsed);

    if (planes != 1) throw Error("BMP has " + Num(planes) + " colour planes instead of 1");
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24)
        throw Error("BMP has " + Num(l.bits) + " bits per pixel; only 1, 4, 8 and 24 are supported");
    if (compression != kUncompressed)
        throw Error("BMP is compressed (method " + Num(compression) + "); only uncompressed BMP is supported");

    // A negative height marks rows stored top-down; its magnitude is the height.
    const std::int64_t height = stored_height < 0 ? -std::int64_t{stored_height} : stored_height;
    // The magnitude is taken in 64 bits, so a stored -2147483648 becomes 2147483648 rather than
    // overflowing, and the next check refuses it as too large.
    if (width <= 0 || height == 0) throw Error("BMP has an invalid size of " + Num(width) + " × " + Num(stored_height));
    // The product is taken in 64 bits; 16384 × 16384 passes the side limit but is 2^28 pixels,
    // four times kMaxPixels.
    if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide || std::int64_t{width} * height > Bitmap::kMaxPixels)
        throw Error("BMP is too large: " + Num(width) + " × " + Num(height));
    l.width = width;
    l.height = static_cast<int>(height);
    l.top_down = stored_height < 0;

    // A longer information header moves the palette: after a 124-byte one it starts at byte 138.
    l.palette_at = kFileHeaderSize + header_size;
    if (l.bits <= 8) {
        const std::uint32_t most = 1u << l.bits;
        // Zero means the full palette: 256 entries at 8 bits, 16 at 4, 2 at 1. At 24 bits the
        // count stays 0 and the palette takes no bytes.
        l.palette_count = colours_used == 0 ? most : colours_used;
        if (l.palette_count > most)
            throw Error("BMP declares " + Num(l.palette_count) + " palette colours; " + Num(l.bits) +
                        " bits per pixel allow " + Num(most));
    }
    const std::size_t palette_end = l.palette_at + std::size_t{4} * l.palette_count;
    if (palette_end > size) throw Error("BMP palette runs past the end of the file");

    const std::uint32_t data_at = in.U32(field::kDataOffset);
    // With data_at at most size, the subtraction below cannot wrap.
    if (data_at < palette_end || data_at > size) throw Error("BMP has an invalid data offset (" + Num(data_at) + ")");
    l.data_at = data_at;

    // Rows are padded to whole 4-byte words.
    l.stride = (static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.bits) + 31) / 32 * 4;
    // The stride is rounded up to whole words: width 3 at 24 bits is 72 bits, (72 + 31) / 32 × 4 =
    // 12 bytes, 9 of them pixels.
    const std::size_t needed = l.stride * static_cast<std::size_t>(l.height);
    if (needed > size - l.data_at)
        throw Error("BMP pixel data is cut short: " + Num(static_cast<std::int64_t>(size - l.data_at)) + " of " +
                    Num(static_cast<std::int64_t>(needed)) + " bytes");
    return l;
}

}  // namespace

// Fails wherever DecodeBmp fails before its first pixel, including on short pixel data, but reads
// no palette index.
Size ReadBmpSize(std::span<const std::uint8_t> bytes) {
    const Layout l = ReadLayout(bytes);
    return Size{l.width, l.height};
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
    const Layout l = ReadLayout(bytes);

    std::array<std::uint32_t, 256> palette{};
    for (std::uint32_t i = 0; i < l.palette_count; ++i) {
        const std::uint8_t* entry = bytes.data() + l.palette_at + 4 * std::size_t{i};
        palette[i] = Color{entry[2], entry[1], entry[0]}.Word();  // stored blue, green, red, unused
    }

    Bitmap out = Bitmap::Uninitialised(l.width, l.height);  // every row is written below
    for (int stored_row = 0; stored_row < l.height; ++stored_row) {
        const std::uint8_t* src = bytes.data() + l.data_at + l.stride * static_cast<std::size_t>(stored_row);
        // Bottom-up rows start at the bottom: with height 4, stored row 0 is y 3.
        const int y = l.top_down ? stored_row : l.height - 1 - stored_row;
        std::uint32_t* dst = out.MutableRow(y);
        if (l.bits == 24) {
            for (int x = 0; x < l.width; ++x, src += 3) dst[x] = Color{src[2], src[1], src[0]}.Word();
            continue;
        }
        for (int x = 0; x < l.width; ++x) {
            std::uint32_t index = 0;
            switch (l.bits) {
                case 8: index = src[x]; break;
                // The high nibble is the left pixel: x 3 reads the low nibble of byte 1.
                case 4: index = (src[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F; break;
                // The most significant bit comes first: x 10 reads byte 1 shifted right by 5.
                default: index = (src[x / 8] >> (7 - x % 8)) & 0x01; break;
            }
            // The palette may be shorter than the bits allow: an 8-bit file declaring 2 colours
            // has index 5 refused here.
            if (index >= l.palette_count)
                throw Error("BMP pixel (" + Num(x) + ", " + Num(y) + ") uses colour " + Num(index) +
                            " of a palette of " + Num(l.palette_count));
            dst[x] = palette[index];
        }
    }
    return out;
}

}  // namespace platform
