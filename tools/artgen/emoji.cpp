/*
 * Loads a colour bitmap emoji font with FreeType and turns each requested glyph into a cairo
 * surface, cached by code point, together with the box of its non-transparent pixels. Glyph fills
 * the cache on first use and both drawing methods go through it, so each surface lives until the
 * EmojiFont is destroyed, which releases the surfaces before the face and the library. DrawNative
 * pastes a glyph unscaled at a whole-pixel position; DrawFitted scales it down about the centre of
 * its ink box. Each failure throws a runtime_error, naming the code point where there is one.
 */
#include "emoji.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// At least four upper-case hex digits: 0x26BD gives "U+26BD" and 0x1F436 gives "U+1F436".
std::string Hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
}

}  // namespace

// When the face fails to load, the library is released before throwing, since a destructor does
// not run for a constructor that throws.
EmojiFont::EmojiFont(const char* path) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, path, 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error(std::string("cannot load the emoji font ") + path);
    }
    // The font is bitmaps only, in one strike.
    if (FT_Select_Size(face_, 0) != 0) throw std::runtime_error("the emoji font has no bitmap strike");
}

EmojiFont::~EmojiFont() {
    // Each cached surface was created in Glyph and is released only here.
    for (auto& [cp, g] : cache_) cairo_surface_destroy(g.surface);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

const EmojiGlyph& EmojiFont::Glyph(char32_t codepoint) {
    // Returned references stay valid as later glyphs are added, since std::map never moves its
    // elements.
    if (auto it = cache_.find(codepoint); it != cache_.end()) return it->second;
    // Index 0 is FreeType's missing-glyph index.
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (index == 0) throw std::runtime_error("the emoji font has no glyph for " + Hex(codepoint));
    // FT_LOAD_COLOR keeps the colour bitmap; a result in any other pixel mode is rejected just
    // below.
    if (FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        throw std::runtime_error("cannot load the emoji " + Hex(codepoint));
    }
    const FT_Bitmap& bm = face_->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw std::runtime_error("the emoji " + Hex(codepoint) + " is not in colour");
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    // The surface's stride can differ from the bitmap's pitch, so the rows are copied one at a
    // time.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    EmojiGlyph g;
    g.surface = s;
    // Left and top start at the far edges, and right and bottom at -1; each pixel with nonzero
    // alpha pulls them toward itself, and if none has any, right stays -1 and the glyph is
    // rejected as empty.
    g.inkLeft = w;  // shrunk to the ink below
    g.inkTop = h;
    int right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        // FreeType's BGRA is premultiplied, byte for byte cairo's ARGB32 on a little-endian machine.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, src, static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) {
            // Byte 3 of each BGRA pixel is its alpha.
            if (src[4 * x + 3] != 0) {
                g.inkLeft = std::min(g.inkLeft, x);
                g.inkTop = std::min(g.inkTop, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Marked dirty after the direct writes, so cairo reads the new contents.
    cairo_surface_mark_dirty(s);
    if (right < 0) throw std::runtime_error("the emoji " + Hex(codepoint) + " is empty");
    // Ink from column 4 to column 131 gives a width of 131 - 4 + 1 = 128.
    g.inkWidth = right - g.inkLeft + 1;
    g.inkHeight = bottom - g.inkTop + 1;
    return cache_.emplace(codepoint, g).first->second;
}

void EmojiFont::DrawNative(cairo_t* cr, char32_t codepoint, int x, int y) {
    const EmojiGlyph& g = Glyph(codepoint);
    cairo_save(cr);
    // The surface is offset so that the ink box's top-left pixel lands on (x, y); the nearest
    // filter keeps pixels unblended even under a non-whole transform.
    cairo_set_source_surface(cr, g.surface, x - g.inkLeft, y - g.inkTop);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void EmojiFont::DrawFitted(cairo_t* cr, char32_t codepoint, double cx, double cy, double size) {
    const EmojiGlyph& g = Glyph(codepoint);
    // The longer ink side sets the scale, capped at 1: ink 128 x 120 fitted to 44 gives 44 / 128 ≈
    // 0.34, while any size of 128 or more leaves the glyph at 1.
    const double scale = std::min(1.0, size / std::max(g.inkWidth, g.inkHeight));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Read from the last transform back: the ink box's centre is moved to the origin, scaled, then
    // placed at (cx, cy).
    cairo_translate(cr, -(g.inkLeft + g.inkWidth / 2.0), -(g.inkTop + g.inkHeight / 2.0));
    cairo_set_source_surface(cr, g.surface, 0, 0);
    // The good filter smooths the downscaling.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace artgen
