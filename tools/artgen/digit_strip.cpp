#include "digit_strip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "canvas.h"
#include "layout.h"
#include "palette.h"

namespace artgen {
namespace {

constexpr int kCells = 12;
constexpr const char* kGlyphs[kCells] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "="};
// The digits stand on rows 2 to 24 and keep a column free on each side, so the
// bottom row (with the key pixel at each cell's bottom-left) stays blue.
constexpr double kDigitTop = 2;
constexpr double kDigitHeight = 23;
constexpr double kDigitMaxWidth = 16;

}  // namespace

Raster MakeDigitStrip(const OutlineFont& font) {
    constexpr double kRef = 100;  // outlines are measured and built at this size, then scaled
    double top = 0, bottom = 0, widest = 0;
    for (int d = 0; d < 10; ++d) {
        const InkBox ink = font.Ink(kGlyphs[d], kRef);
        top = std::min(top, ink.top);
        bottom = std::max(bottom, ink.bottom);
        widest = std::max(widest, ink.Width());
    }
    const double sy = kDigitHeight / (bottom - top);
    // Andika's digits are a little wide for an 18-pixel cell; narrow them only as needed.
    const double sx = std::min(sy, kDigitMaxWidth / widest);
    const double baseline = kDigitTop - top * sy;

    Canvas coverage(kCells * kDigitCellWidth, kDigitCellHeight, "Img_cfr");
    cairo_t* cr = coverage.cr();
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    for (int k = 0; k < kCells; ++k) {
        const InkBox ink = font.Ink(kGlyphs[k], kRef);
        const double cellX = k * kDigitCellWidth;
        const double x = cellX + (kDigitCellWidth - ink.Width() * sx) / 2 - ink.left * sx;
        // The signs sit at the middle of the digits' height, not on their baseline.
        const double y = k < 10 ? baseline : kDigitTop + kDigitHeight / 2 - (ink.top + ink.bottom) / 2 * sy;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, sx, sy);
        cairo_new_path(cr);
        font.AddPath(cr, kGlyphs[k], kRef, 0, 0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    coverage.Check();
    cairo_surface_flush(coverage.Surface());
    const unsigned char* data = cairo_image_surface_get_data(coverage.Surface());
    const int stride = cairo_image_surface_get_stride(coverage.Surface());

    Raster strip(coverage.Width(), coverage.Height(), kDigitKeyBlue);
    for (int y = 0; y < strip.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < strip.Width(); ++x) {
            const unsigned a = row[x] >> 24;
            if (a == 0) continue;
            auto blend = [a](int tan, int yellow) {
                return static_cast<std::uint8_t>(
                    tan + ((yellow - tan) * static_cast<int>(a) + (yellow > tan ? 127 : -127)) / 255);
            };
            strip.Set(x, y,
                      Rgb{blend(kFieldGround.r, kSignYellow.r), blend(kFieldGround.g, kSignYellow.g),
                          blend(kFieldGround.b, kSignYellow.b)});
        }
    }
    return strip;
}

}  // namespace artgen
