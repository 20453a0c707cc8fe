#include "icon.h"

#include <cmath>
#include <filesystem>

#include "bmp_writer.h"
#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kIconTop{70, 170, 250};
constexpr Rgb kIconBottom{30, 100, 215};
constexpr Rgb kPlusYellow{255, 212, 40};
// The large drawing is laid out in a square of this many units.
constexpr double kUnits = 256;

enum class Corners { kRounded, kSquare };
// How much of the drawing a size can carry and still read at a glance.
enum class Detail { kFull, kPlain, kPlusOnly };

Detail DetailFor(int size) {
    if (size >= 128) return Detail::kFull;
    if (size >= 32) return Detail::kPlain;
    return Detail::kPlusOnly;
}

void Ground(cairo_t* cr, double s, Corners corners, double margin, double radius) {
    if (corners == Corners::kRounded) {
        RoundedRectPath(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
    } else {
        cairo_rectangle(cr, 0, 0, s, s);
    }
    cairo_clip(cr);
    FillVertical(cr, 0, kIconTop, s, kIconBottom);
}

// The large and middle sizes: drawn in 256 units and scaled by the caller. The
// middle sizes leave out the sunburst and glow and thicken the outline, which
// would otherwise thin to a grey smear.
void DrawScaled(cairo_t* cr, const ArtContext& ctx, Corners corners, Detail detail, double pixelsPerUnit) {
    const double s = kUnits;
    cairo_save(cr);
    Ground(cr, s, corners, 8, 52);
    if (detail == Detail::kFull) {
        DrawSunburst(cr, s / 2, s / 2 + 10, s, 16, kIconBottom, Mix(kIconTop, kIconBottom, 0.3), 0.1);
        cairo_new_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s * 0.6);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
    // A big plus in the sticker style of the lettering, with counters to add.
    // Its dark edge keeps at least two pixels and its white ring at least one.
    const double ink = std::max(22.0, 4.0 / pixelsPerUnit);
    const double ring = std::max(12.0, 2.0 / pixelsPerUnit);
    cairo_save(cr);
    RoundedRectPath(cr, 52, 110, 152, 44, 14);
    RoundedRectPath(cr, 106, 56, 44, 152, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, ink);
    cairo_stroke_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, ring);
    cairo_stroke_preserve(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, kPlusYellow);
    cairo_fill(cr);
    cairo_restore(cr);
    // Smaller icons get bigger apples, so they stay apples and not red dots.
    const double apple = detail == Detail::kFull ? 78 : 92;
    const double inset = detail == Detail::kFull ? 62 : 58;
    ctx.emoji.DrawFitted(cr, 0x1F34E, inset, inset + 2, apple);  // apple
    ctx.emoji.DrawFitted(cr, 0x1F34E, s - inset, s - inset + 2, apple);
}

// The smallest sizes: the plus alone, every edge on a whole pixel, a one-pixel
// dark outline and no white ring, so a menu's list shows a crisp yellow cross.
void DrawPlusOnly(cairo_t* cr, int size) {
    cairo_save(cr);
    Ground(cr, size, Corners::kRounded, 0, size * 0.2);
    cairo_restore(cr);
    // The bar's width has the size's parity, so the cross sits exactly centred.
    int bar = static_cast<int>(std::lround(size * 0.26));
    if ((size - bar) % 2 != 0) ++bar;
    const int side = (size - bar) / 2;
    const int reach = 2;  // from the edge to the yellow
    auto cross = [&](int grow, Rgb color) {
        cairo_rectangle(cr, side - grow, reach - grow, bar + 2 * grow, size - 2 * reach + 2 * grow);
        cairo_rectangle(cr, reach - grow, side - grow, size - 2 * reach + 2 * grow, bar + 2 * grow);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        SetColor(cr, color);
        cairo_fill(cr);
    };
    cross(1, kInk);
    cross(0, kPlusYellow);
}

void DrawIcon(Canvas& canvas, const ArtContext& ctx, int size, Corners corners) {
    cairo_t* cr = canvas.cr();
    const Detail detail = DetailFor(size);
    if (detail == Detail::kPlusOnly) {
        DrawPlusOnly(cr, size);
        return;
    }
    const double pixelsPerUnit = size / kUnits;
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    DrawScaled(cr, ctx, corners, detail, pixelsPerUnit);
}

}  // namespace

std::string IconThemePath(int size) {
    const std::string side = std::to_string(size);
    return "hicolor/" + side + "x" + side + "/apps/countup.png";
}

void WriteIcons(const ArtContext& ctx, const std::string& iconDir, const std::string& bmpPath) {
    for (const int size : kIconSizes) {
        const std::filesystem::path path = std::filesystem::path(iconDir) / IconThemePath(size);
        std::filesystem::create_directories(path.parent_path());
        Canvas canvas(size, size, path.filename().string() + " at " + std::to_string(size));
        DrawIcon(canvas, ctx, size, Corners::kRounded);
        canvas.WritePng(path.string());
    }
    Canvas window(kWindowIconSize, kWindowIconSize, "countup-icon.bmp");
    DrawIcon(window, ctx, kWindowIconSize, Corners::kSquare);
    WriteBmp(bmpPath, window.ToRaster(), BmpDepth::kTrueColor);
}

}  // namespace artgen
