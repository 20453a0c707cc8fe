/*
 * Paints raised buttons with cairo: a darker copy of the face shifted down by a small depth forms
 * the lower edge, the face gets a top-to-bottom gradient and a one-pixel darker rim, and a
 * translucent white highlight sits on its upper part. Each function saves and restores the cairo
 * state, so the caller's source, line width and transform are unchanged afterwards.
 */
#include "buttons.h"

#include <algorithm>
#include <numbers>

#include "canvas.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr Rgb kShade{0, 0, 0};
constexpr Rgb kLight{255, 255, 255};

// Fills the current path with a vertical gradient from y0 to y1 and keeps the path, so the caller
// can stroke the same outline next; the pattern can be destroyed at once because cairo_set_source
// holds its own reference.
void FillGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void DrawSquareButton(cairo_t* cr, const Box& zone, double radius, Rgb face) {
    // One fourteenth of the zone's height, never under 2: a 56-pixel-high zone gives 4, a 20-pixel
    // one gives 2.
    const double depth = std::max(2.0, zone.h / 14.0);
    // Inset by half a pixel all round, so the 1-pixel rim stroke covers whole pixels and stays
    // inside the zone.
    const double x = zone.x + 0.5, y = zone.y + 0.5, w = zone.w - 1.0, h = zone.h - 1.0;
    cairo_save(cr);
    // The lower edge, seen below the face.
    RoundedRectPath(cr, x, y + depth, w, h - depth, radius);
    SetColor(cr, Mix(face, kShade, 0.45));
    cairo_fill(cr);
    // The face leaves out the bottom depth rows, so the edge filled just before shows only as a
    // band of depth pixels beneath it.
    RoundedRectPath(cr, x, y, w, h - depth, radius);
    FillGradient(cr, y, Mix(face, kLight, 0.25), y + h - depth, Mix(face, kShade, 0.12));
    SetColor(cr, Mix(face, kShade, 0.5));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // A soft sheen fading down the upper half.
    RoundedRectPath(cr, x + 2, y + 2, w - 4, (h - depth) * 0.5, radius * 0.8);
    // White from 32% opacity at the face's top to fully transparent halfway down the face.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + (h - depth) * 0.5);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.32);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
}

void DrawRoundButton(cairo_t* cr, const Box& zone, Rgb face) {
    const double pi = std::numbers::pi;
    const double depth = 2.0;
    // Face and lower edge both stay inside the zone, antialiased rim included.
    const double r = (zone.w - depth) / 2.0 - 0.5;
    const double cx = zone.x + zone.w / 2.0;
    const double cy = zone.y + 0.5 + r;
    cairo_save(cr);
    cairo_arc(cr, cx, cy + depth, r, 0, 2 * pi);
    SetColor(cr, Mix(face, kShade, 0.45));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    FillGradient(cr, zone.y, Mix(face, kLight, 0.30), zone.y + zone.h, Mix(face, kShade, 0.15));
    SetColor(cr, Mix(face, kShade, 0.5));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The scale is in force only while the unit circle is added to the path; the path keeps the
    // ellipse after the restore, so it is filled at the normal transform: 1.24r wide, 0.64r high,
    // centred 0.45r above the face's centre.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.45);
    cairo_scale(cr, r * 0.62, r * 0.32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColor(cr, kLight, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
