#include "icon.h"

#include "bmp_writer.h"
#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kIconTop{70, 170, 250};
constexpr Rgb kIconBottom{30, 100, 215};

enum class Corners { kRounded, kSquare };

// Drawn in a 256-unit square; the caller scales.
void DrawIcon(cairo_t* cr, const ArtContext& ctx, Corners corners) {
    const double s = kIconSize;
    if (corners == Corners::kRounded) {
        RoundedRectPath(cr, 8, 8, s - 16, s - 16, 52);
    } else {
        cairo_rectangle(cr, 0, 0, s, s);
    }
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillVertical(cr, 0, kIconTop, s, kIconBottom);
    DrawSunburst(cr, s / 2, s / 2 + 10, s, 16, kIconBottom, Mix(kIconTop, kIconBottom, 0.3), 0.1);
    cairo_new_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // A big plus in the sticker style of the lettering, with counters to add.
    cairo_save(cr);
    RoundedRectPath(cr, 52, 110, 152, 44, 14);
    RoundedRectPath(cr, 106, 56, 44, 152, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, {255, 212, 40});
    cairo_fill(cr);
    cairo_restore(cr);
    ctx.emoji.DrawFitted(cr, 0x1F34E, 62, 64, 78);  // apple
    ctx.emoji.DrawFitted(cr, 0x1F34E, 196, 194, 78);
}

}  // namespace

void WriteIcons(const ArtContext& ctx, const std::string& pngPath, const std::string& bmpPath) {
    Canvas big(kIconSize, kIconSize, "countup.png");
    DrawIcon(big.cr(), ctx, Corners::kRounded);
    big.WritePng(pngPath);

    Canvas small(kWindowIconSize, kWindowIconSize, "countup-icon.bmp");
    cairo_scale(small.cr(), static_cast<double>(kWindowIconSize) / kIconSize,
                static_cast<double>(kWindowIconSize) / kIconSize);
    DrawIcon(small.cr(), ctx, Corners::kSquare);
    WriteBmp(bmpPath, small.ToRaster(), BmpDepth::kTrueColor);
}

}  // namespace artgen
