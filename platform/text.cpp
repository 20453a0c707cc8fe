#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/embedded.h"
#include "platform/error.h"
#include "platform/glyph_table.h"

extern const platform::EmbeddedFile kWindowFontFiles[];
extern const std::size_t kWindowFontFilesCount;

namespace platform {

namespace {

constexpr std::string_view kGlyphFile = "window-glyphs.bin";
constexpr char kFirstPrintable = glyph_table::kFirst;
constexpr char kLastPrintable = glyph_table::kLast;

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

// Reads the glyph table from the front; any field that runs past the end, or a
// glyph larger than any this face has, is a fault of the build.
class TableReader {
public:
    explicit TableReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int Unsigned16() {
        const std::span<const std::uint8_t> b = Take(2);
        return b[0] | (b[1] << 8);
    }
    int Signed16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned16())); }
    std::span<const std::uint8_t> Take(std::size_t n) {
        if (n > bytes_.size() - at_) Fail();
        const std::span<const std::uint8_t> out = bytes_.subspan(at_, n);
        at_ += n;
        return out;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    [[noreturn]] static void Fail() {
        throw Error("the window font cannot be loaded: " + std::string(kGlyphFile) + " is damaged");
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Every printable glyph, rendered when the program was built: the same few
// dozen glyphs are drawn at every paint of the main menu.
class WindowFont {
public:
    WindowFont() {
        TableReader in(
            FindEmbedded(std::span<const EmbeddedFile>(kWindowFontFiles, kWindowFontFilesCount), kGlyphFile));
        const std::span<const std::uint8_t> magic = in.Take(glyph_table::kMagic.size());
        if (!std::equal(magic.begin(), magic.end(), glyph_table::kMagic.begin())) TableReader::Fail();
        ascent_ = in.Unsigned16();
        descent_ = in.Unsigned16();
        for (Glyph& g : glyphs_) {
            g.left = in.Signed16();
            g.top = in.Signed16();
            g.width = in.Unsigned16();
            g.rows = in.Unsigned16();
            g.advance = in.Unsigned16();
            if (g.width > glyph_table::kMaxSide || g.rows > glyph_table::kMaxSide) TableReader::Fail();
            const std::span<const std::uint8_t> coverage = in.Take(static_cast<std::size_t>(g.width) * g.rows);
            g.coverage.assign(coverage.begin(), coverage.end());
        }
        if (!in.AtEnd()) TableReader::Fail();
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

    int ascent_ = 0;
    int descent_ = 0;
    std::array<Glyph, glyph_table::kCount> glyphs_;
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
