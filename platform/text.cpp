#include "platform/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/embedded.h"
#include "platform/error.h"

extern const platform::EmbeddedFile kWindowFontFiles[];
extern const std::size_t kWindowFontFilesCount;

namespace platform {

namespace {

constexpr std::string_view kFontFile = "DejaVuSans.ttf";
// An 8-point face on a 96-dpi screen has an 11-pixel em; at that size DejaVu
// Sans spans 10 to 11 pixels from the top of a capital to the foot of a 'g'.
constexpr int kPixelSize = 11;
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
// Bytes the font is not asked for (controls, anything beyond ASCII) show as this,
// so that a stray byte is seen rather than silently dropped.
constexpr char kReplacement = '?';

struct Glyph {
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the first row
    int width = 0;
    int rows = 0;
    int advance = 0;                     // whole pixels: hinting rounds the advance
    std::vector<std::uint8_t> coverage;  // width × rows, 0 (none) to 255 (full)
};

// The face and every printable glyph, rendered once: the same few dozen glyphs
// are drawn at every paint of the main menu.
class WindowFont {
public:
    WindowFont() {
        const std::span<const std::uint8_t> bytes =
            FindEmbedded(std::span<const EmbeddedFile>(kWindowFontFiles, kWindowFontFilesCount), kFontFile);
        // Every glyph is rendered here, so FreeType is needed only while this runs.
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("the window font cannot be loaded: FreeType failed to start");
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0 ||
            FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
            if (face != nullptr) FT_Done_Face(face);
            FT_Done_FreeType(library);
            throw Error("the window font cannot be loaded: " + std::string(kFontFile) + " is not a usable font");
        }
        // 26.6 fixed point, rounded outward so that the line box holds every glyph.
        ascent_ = static_cast<int>((face->size->metrics.ascender + 63) / 64);
        descent_ = static_cast<int>((-face->size->metrics.descender + 63) / 64);
        for (char c = kFirstPrintable; c <= kLastPrintable; ++c) glyphs_[Index(c)] = Render(face, c);
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    WindowFont(const WindowFont&) = delete;
    WindowFont& operator=(const WindowFont&) = delete;

    const Glyph& For(char c) const {
        if (c < kFirstPrintable || c > kLastPrintable) c = kReplacement;
        return glyphs_[Index(c)];
    }
    int Ascent() const { return ascent_; }
    int LineHeight() const { return ascent_ + descent_; }

private:
    static std::size_t Index(char c) { return static_cast<std::size_t>(c - kFirstPrintable); }

    static Glyph Render(FT_Face face, char c) {
        Glyph g;
        if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) return g;
        const FT_GlyphSlotRec* slot = face->glyph;
        g.advance = static_cast<int>((slot->advance.x + 32) / 64);
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.rows = static_cast<int>(slot->bitmap.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
            std::copy(row, row + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
        }
        return g;
    }

    int ascent_ = 0;
    int descent_ = 0;
    std::array<Glyph, kLastPrintable - kFirstPrintable + 1> glyphs_;
};

const WindowFont& Font() {
    static const WindowFont font;
    return font;
}

std::uint8_t Blend(std::uint8_t below, std::uint8_t ink, unsigned coverage) {
    return static_cast<std::uint8_t>((below * (255u - coverage) + ink * coverage + 127u) / 255u);
}

void DrawGlyph(Bitmap& dst, std::int64_t x, std::int64_t y, const Glyph& g, Color color) {
    const Rect clip = dst.Clip();
    // Far-off glyphs are skipped before anything is narrowed to int.
    if (x >= clip.right || y >= clip.bottom || x + g.width <= clip.left || y + g.rows <= clip.top) return;
    const int gx = static_cast<int>(x);
    const int gy = static_cast<int>(y);
    const Rect area = Rect::FromSize(gx, gy, g.width, g.rows).Intersect(clip);
    for (int py = area.top; py < area.bottom; ++py) {
        const std::uint8_t* coverage = g.coverage.data() + static_cast<std::size_t>(py - gy) * g.width;
        for (int px = area.left; px < area.right; ++px) {
            const unsigned c = coverage[px - gx];
            if (c == 0) continue;
            const Color below = dst.Pixel(px, py);
            dst.SetPixel(px, py,
                         Color{Blend(below.r, color.r, c), Blend(below.g, color.g, c), Blend(below.b, color.b, c)});
        }
    }
}

}  // namespace

void DrawText(Bitmap& dst, Point at, std::string_view text, Color color) {
    const WindowFont& font = Font();
    std::int64_t pen = at.x;
    const std::int64_t baseline = std::int64_t{at.y} + font.Ascent();
    for (char c : text) {
        const Glyph& g = font.For(c);
        DrawGlyph(dst, pen + g.left, baseline - g.top, g, color);
        pen += g.advance;
    }
}

Size MeasureText(std::string_view text) {
    const WindowFont& font = Font();
    int width = 0;
    for (char c : text) width += font.For(c).advance;
    return Size{width, font.LineHeight()};
}

}  // namespace platform
