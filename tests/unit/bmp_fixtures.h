// Small BMP files built by hand, one for each depth the decoder reads. Each
// length is pinned, so a slip in a literal fails to compile.
#pragma once

#include <array>
#include <cstdint>

namespace countup_test {

// 1 bit, 10 × 2, bottom-up, colours-used 0 (so the full two entries). The row
// crosses a byte; unused bits and padding are set, which must not matter.
inline constexpr auto kBmp1 = std::to_array<std::uint8_t>({
    'B',  'M',  70,   0,    0,  0,  0,   0, 0, 0, 62, 0, 0, 0,                    // file header
    40,   0,    0,    0,    10, 0,  0,   0, 2, 0, 0,  0, 1, 0, 1, 0, 0, 0, 0, 0,  // size, w, h, planes, bits, BI_RGB
    8,    0,    0,    0,    0,  0,  0,   0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0,  // image size, dpi, colours 0, 0
    200,  10,   20,   0,    30, 40, 250, 0,                                       // palette, blue-green-red-unused
    0x4C, 0x7F, 0xFF, 0xFF,                                                       // y 1: 0100110001
    0xB3, 0xBF, 0xFF, 0xFF,                                                       // y 0: 1011001110
});
static_assert(kBmp1.size() == 70);

// 4 bits, 3 × 2, top-down (height −2), a palette of only three colours.
inline constexpr auto kBmp4 = std::to_array<std::uint8_t>({
    'B',  'M',  74,   0,    0, 0, 0, 0, 0, 0, 66, 0, 0, 0, 40, 0,   0,   0, 3,   0,   0,   0,
    0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 4, 0, 0, 0, 0,  0, 8, 0, 0,  0,   0,   0, 0,   0,   0,   0,
    0,    0,    3,    0,    0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  255, 255, 0, 192, 192, 192, 0,  // black, yellow, silver
    0x12, 0x00, 0,    0,                                                                       // y 0: 1 2 0
    0x01, 0x20, 0,    0,                                                                       // y 1: 0 1 2
});
static_assert(kBmp4.size() == 74);

// 4 bits, 2 × 1, colours-used 0: sixteen entries, and the pixels use the last one.
inline constexpr auto kBmp4Full = std::to_array<std::uint8_t>({
    'B', 'M', 122, 0,  0,  0, 0,  0,  0,  0, 118, 0,  0,  0, 40,  0,   0,   0, 2,    0,  0,  0,  1, 0,  0,
    0,   1,   0,   4,  0,  0, 0,  0,  0,  4, 0,   0,  0,  0, 0,   0,   0,   0, 0,    0,  0,  0,  0, 0,  0,
    0,   0,   0,   0,  0,  0, 0,  0,  1,  1, 1,   0,  2,  2, 2,   0,   3,   3, 3,    0,  4,  4,  4, 0,  5,
    5,   5,   0,   6,  6,  6, 0,  7,  8,  9, 0,   8,  8,  8, 0,   9,   9,   9, 0,    10, 10, 10, 0, 11, 11,
    11,  0,   12,  12, 12, 0, 13, 13, 13, 0, 14,  14, 14, 0, 250, 251, 252, 0, 0xF7, 0,  0,  0,  // y 0: 15 7
});
static_assert(kBmp4Full.size() == 122);

// 8 bits, 2 × 2, bottom-up, two colours.
inline constexpr auto kBmp8 =
    std::to_array<std::uint8_t>({
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 40, 0,   0,   0, 2, 0, 0, 0,
        2,   0,   0,  0, 1, 0, 8, 0, 0, 0, 0,  0, 8, 0, 0,  0,   0,   0, 0, 0, 0, 0,
        0,   0,   2,  0, 0, 0, 0, 0, 0, 0, 3,  2, 1, 0, 50, 100, 200, 0, 0, 1, 0, 0,  // y 1: 0 1
        1,   0,   0,  0,                                                              // y 0: 1 0
    });
static_assert(kBmp8.size() == 70);

// 24 bits, 2 × 2, bottom-up, rows of 6 bytes padded to 8.
inline constexpr auto kBmp24 = std::to_array<std::uint8_t>({
    'B', 'M', 70,  0, 0,   0, 0,    0,    0, 0, 54, 0, 0,   0,  40, 0,  0,  0,  2,    0,    0,
    0,   2,   0,   0, 0,   1, 0,    24,   0, 0, 0,  0, 0,   16, 0,  0,  0,  0,  0,    0,    0,
    0,   0,   0,   0, 0,   0, 0,    0,    0, 0, 0,  0, 255, 0,  0,  30, 20, 10, 0xAA, 0xAA,  // y 1: blue, (10, 20, 30)
    0,   0,   255, 0, 255, 0, 0xAA, 0xAA,                                                    // y 0: red, green
});
static_assert(kBmp24.size() == 70);

}  // namespace countup_test
