// The window font as the program carries it: every printable ASCII glyph already
// rendered at the window text's size (tools/glyphs renders them at build time),
// so the program needs no font engine and no font file at run time.
//
// Layout, every number little-endian:
//   "CUGLYPH1"                    8 bytes
//   ascent, descent               2 × uint16  (pixels, rounded outward)
//   then for each glyph ' ' to '~', in order:
//     left, top                   2 × int16   (pen to first column, baseline up to first row)
//     width, rows, advance        3 × uint16
//     coverage                    width × rows bytes, row by row, 0 (none) to 255 (full)
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::glyph_table {

inline constexpr std::string_view kMagic = "CUGLYPH1";
inline constexpr char kFirst = ' ';
inline constexpr char kLast = '~';
inline constexpr std::size_t kCount = kLast - kFirst + 1;
// An 8-point face on a 96-dpi screen has an 11-pixel em; at that size DejaVu
// Sans spans 10 to 11 pixels from the top of a capital to the foot of a 'g'.
inline constexpr int kPixelSize = 11;
// No glyph of an 11-pixel face comes near this; a larger one means a damaged table.
inline constexpr int kMaxSide = 64;

}  // namespace platform::glyph_table
