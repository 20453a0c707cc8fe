// Figures from the Noto Color Emoji font: colour bitmaps of about 136 x 128
// pixels, loaded with FreeType's colour mode into cairo image surfaces.
//
// A figure is placed by its ink box, the smallest rectangle holding every pixel
// that is not fully transparent, so that figures of different glyph boxes line up
// by what is actually drawn.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>

namespace artgen {

struct EmojiGlyph {
    cairo_surface_t* surface = nullptr;  // premultiplied ARGB32, the font's own strike
    int inkLeft = 0;
    int inkTop = 0;
    int inkWidth = 0;
    int inkHeight = 0;
};

class EmojiFont {
public:
    explicit EmojiFont(const char* path);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The glyph of one code point; throws if the font has none.
    const EmojiGlyph& Glyph(char32_t codepoint);

    // At the font's own size, the ink box's top-left corner at the whole pixel (x, y):
    // no resampling, so the figure is exactly as sharp as the font made it.
    void DrawNative(cairo_t* cr, char32_t codepoint, int x, int y);
    // Scaled down (never up) so that the ink box fits a square of `size`, centred
    // on (cx, cy).
    void DrawFitted(cairo_t* cr, char32_t codepoint, double cx, double cy, double size);

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::map<char32_t, EmojiGlyph> cache_;
};

}  // namespace artgen
