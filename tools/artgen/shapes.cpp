/*
 * Builds cairo paths and a few small drawings in Rgb colours. The path functions only append to
 * the current path and leave filling or stroking to the caller. The drawing functions wrap their
 * own colour and line settings in cairo_save and cairo_restore. DrawConfetti takes every position,
 * colour and shape from the SeededRandom it is given, so the same seed scatters the same pieces.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

#include "canvas.h"

namespace artgen {

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    // Four quarter arcs, clockwise in cairo's y-down space, start at the top-right corner. Cairo
    // joins each arc to the previous one with a line, and those lines form the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Makes 2 * points vertices, alternating outer and inner radius, pi / points apart. The
        // first vertex points straight up, then turns by `turn`. For five points that is ten
        // vertices, 36 degrees apart.
        const double a = turn - pi / 2 + i * pi / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void DrawStar(cairo_t* cr, double cx, double cy, double outer, Rgb fill, Rgb edge, double turn) {
    cairo_save(cr);
    StarPath(cr, cx, cy, outer, outer * 0.48, 5, turn);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    // The outline scales with the star but never drops below 1 px. For example, outer 20 gives
    // 2.8.
    cairo_set_line_width(cr, std::max(1.0, outer * 0.14));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawSunburst(cairo_t* cr, double cx, double cy, double reach, int rays, Rgb a, Rgb b, double turn) {
    const double pi = std::numbers::pi;
    cairo_save(cr);
    // Paints colour a over the whole clip, then fills every second wedge in b. For example, 12
    // rays give six b wedges of 30 degrees each.
    SetColor(cr, a);
    cairo_paint(cr);
    SetColor(cr, b);
    for (int i = 0; i < rays; i += 2) {
        const double a0 = turn + 2 * pi * i / rays;
        const double a1 = turn + 2 * pi * (i + 1) / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + reach * std::cos(a0), cy + reach * std::sin(a0));
        cairo_line_to(cr, cx + reach * std::cos(a1), cy + reach * std::sin(a1));
        cairo_close_path(cr);
    }
    // Each wedge is its own closed subpath, so one fill covers all of them.
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawConfetti(cairo_t* cr, SeededRandom& rng, double x, double y, double w, double h, int count,
                  const std::vector<Rgb>& colors) {
    const double pi = std::numbers::pi;
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double px = x + rng.Range(0, w);
        const double py = y + rng.Range(0, h);
        // `colors` must hold at least one entry. The calls to rng come in a fixed order (position,
        // colour, shape, then size or angle), so changing that order changes every later piece.
        const Rgb c = colors[static_cast<std::size_t>(rng.Below(static_cast<int>(colors.size())))];
        SetColor(cr, c);
        if (rng.Below(3) == 0) {
            cairo_arc(cr, px, py, rng.Range(2.0, 3.5), 0, 2 * pi);
        } else {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, rng.Range(0, pi));
            cairo_rectangle(cr, -4, -2, 8, 4);
            // The rectangle is already added to the path in rotated coordinates. Restoring drops
            // the transform but keeps the path, because the path is not part of the saved state.
            cairo_restore(cr);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void TickPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // An open polyline, for stroking rather than filling.
    cairo_move_to(cr, cx - s * 0.80, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.55);
    cairo_line_to(cr, cx + s * 0.80, cy - s * 0.55);
}

void CrossPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    // Two separate subpaths, so a stroke draws two lines with no joint between them.
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy + s);
    cairo_move_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx - s, cy + s);
}

void FillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    // Cairo pads linear gradients by default, so the area above y0 takes `top` and the area below
    // y1 takes `bottom`.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

Rgb Mix(Rgb a, Rgb b, double t) {
    // t = 0 gives a and t = 1 gives b. For example, 0 to 255 at t = 0.5 gives 127.5, which rounds
    // to 128.
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

}  // namespace artgen
