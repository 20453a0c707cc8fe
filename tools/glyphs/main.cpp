// Renders the window font's printable ASCII glyphs into the table the program
// embeds (platform/glyph_table.h), so that the program itself starts without a
// font engine:
//   window_glyphs FONT.ttf OUT
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/glyph_table.h"

namespace {

namespace table = platform::glyph_table;

// Writes the low 16 bits of value, low byte first; a negative bearing wraps to its
// two's-complement form, so -3 is written as FD FF.
void Put16(std::vector<char>& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(v & 0xFFu));
    out.push_back(static_cast<char>(v >> 8));
}

// Appends one glyph record: left bearing, top bearing, width, rows and advance, each 16-bit, then
// rows times width coverage bytes with the bitmap's pitch padding dropped. Returns false, with a
// message, when the glyph cannot be loaded or is larger than kMaxSide.
bool Render(FT_Face face, char c, std::vector<char>& out) {
    if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) {
        std::fprintf(stderr, "window_glyphs: no glyph for '%c'\n", c);
        return false;
    }
    const FT_GlyphSlotRec* slot = face->glyph;
    // The advance is in 26.6 fixed point; adding 32 before dividing rounds to the nearest pixel,
    // so 480 becomes 8.
    const int advance = static_cast<int>((slot->advance.x + 32) / 64);
    // A glyph without grey coverage (none in this face) would draw nothing.
    const bool grey = slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    const int width = grey ? static_cast<int>(slot->bitmap.width) : 0;
    const int rows = grey ? static_cast<int>(slot->bitmap.rows) : 0;
    if (width > table::kMaxSide || rows > table::kMaxSide) {
        std::fprintf(stderr, "window_glyphs: '%c' is %d x %d pixels, too large\n", c, width, rows);
        return false;
    }
    Put16(out, grey ? slot->bitmap_left : 0);
    Put16(out, grey ? slot->bitmap_top : 0);
    Put16(out, width);
    Put16(out, rows);
    Put16(out, advance);
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        out.insert(out.end(), row, row + width);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_glyphs FONT.ttf OUT\n");
        return 2;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, table::kPixelSize) != 0) {
        std::fprintf(stderr, "window_glyphs: %s is not a usable font\n", argv[1]);
        return 1;
    }
    // The output is the table's magic, then ascent and descent, then one record per character from
    // kFirst to kLast.
    std::vector<char> out(table::kMagic.begin(), table::kMagic.end());
    // 26.6 fixed point, rounded outward so that the line box holds every glyph.
    Put16(out, static_cast<int>((face->size->metrics.ascender + 63) / 64));
    // FreeType's descender is negative, so it is negated to store a positive descent.
    Put16(out, static_cast<int>((-face->size->metrics.descender + 63) / 64));
    bool ok = true;
    // Stops at the first glyph that fails, and then nothing is written, so a partial table never
    // reaches OUT.
    for (char c = table::kFirst; c <= table::kLast && ok; ++c) ok = Render(face, c, out);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) return 1;
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "window_glyphs: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
