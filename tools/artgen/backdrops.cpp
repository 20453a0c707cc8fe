/*
 * Paints the background of a reward scene with cairo. DrawBackdrop picks a scene by kind and
 * builds it from the small painters in this file (sky, cloud, sun, halo, stars, hill, balloon,
 * burst, waves) and from helpers in shapes.h. Every random choice comes from the caller's rng, in
 * drawing order, so one extra draw shifts the values that every later draw gets. The whole call
 * sits inside cairo_save and cairo_restore, so the caller gets back its source, line width and
 * line cap unchanged.
 */
#include "backdrops.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
// Eight colours shared by confetti, balloons, bursts, streamers and bunting; callers index with i
// % size, so any number of items cycles through them.
const std::vector<Rgb> kPartyColors{{235, 64, 52},  {255, 152, 0},  {250, 204, 20}, {76, 175, 80},
                                    {33, 150, 243}, {156, 39, 176}, {233, 30, 99},  {0, 188, 212}};

void Sky(cairo_t* cr, int h, Rgb top, Rgb bottom) { FillVertical(cr, 0, top, h, bottom); }

// Three overlapping circles filled as one path, then a rectangle that fills the flat base. At s =
// 1 the cloud spans x-12 to x+42 across and reaches down to y+12.
void Cloud(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    SetColor(cr, kWhite, 0.92);
    cairo_arc(cr, x, y, 12 * s, 0, 2 * kPi);
    cairo_arc(cr, x + 14 * s, y - 7 * s, 14 * s, 0, 2 * kPi);
    cairo_arc(cr, x + 30 * s, y, 12 * s, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, 30 * s, 12 * s);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Twelve rays, 30 degrees apart, run from r+4 to r+13, so a 4-pixel gap separates them from the
// disc. The stroke clears the path, so the disc arc starts a fresh path.
void Sun(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    SetColor(cr, {255, 200, 40});
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, x + (r + 4) * std::cos(a), y + (r + 4) * std::sin(a));
        cairo_line_to(cr, x + (r + 13) * std::cos(a), y + (r + 13) * std::sin(a));
    }
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColor(cr, {255, 222, 60});
    cairo_fill(cr);
    cairo_restore(cr);
}

// A white glow whose alpha falls from strength at the centre to 0.6 × strength at 55% of the
// radius, and to zero at the edge. It leaves the pattern as cr's source; cairo holds its own
// reference, so destroying p does not end that use.
void Halo(cairo_t* cr, double x, double y, double r, double strength) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, strength * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Dots of radius 1 to 2.2, one in four pale yellow (Below(4) == 0), then count/8 star shapes kept
// 8 px from the edges. For example, count 90 gives 11 stars.
void TwinkleStars(cairo_t* cr, SeededRandom& rng, int w, int h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h);
        const double r = rng.Range(1.0, 2.2);
        SetColor(cr, rng.Below(4) == 0 ? Rgb{255, 236, 150} : kWhite, rng.Range(0.6, 1.0));
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    for (int i = 0; i < count / 8; ++i) {
        DrawStar(cr, rng.Range(8, w - 8), rng.Range(8, h - 8), rng.Range(5, 9), {255, 236, 120}, {255, 200, 60},
                 rng.Range(-0.4, 0.4));
    }
}

// A closed region from the bottom-left corner up to a curved ridge that starts at top+sway and
// ends at top-0.5·sway. A negative sway, as kHills uses, flips the undulation.
void Hill(cairo_t* cr, int w, int h, double top, double sway, Rgb color) {
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top + sway);
    cairo_curve_to(cr, w * 0.3, top - sway, w * 0.6, top + sway * 1.5, w, top - sway * 0.5);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_fill(cr);
}

// The string is stroked first, from y+1.2r, just below the body's lowest point at y+1.05r, down to
// y+3r. The body is the unit circle under a scale; the inner restore brings back the unscaled
// matrix before the fill, while the path keeps its elliptical shape.
void Balloon(cairo_t* cr, double x, double y, double r, Rgb color) {
    cairo_save(cr);
    cairo_move_to(cr, x, y + r * 1.2);
    cairo_curve_to(cr, x - 6, y + r * 1.8, x + 6, y + r * 2.3, x, y + r * 3);
    SetColor(cr, {120, 120, 120});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, r * 0.85, r * 1.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, color);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.4, r * 0.22, 0, 2 * kPi);
    SetColor(cr, kWhite, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fourteen spokes from 35% to 100% of r are stroked together. Fourteen dots then sit at 115% of r,
// offset by half a step so each falls between two spokes.
void Burst(cairo_t* cr, double x, double y, double r, Rgb color) {
    cairo_save(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        cairo_move_to(cr, x + r * 0.35 * std::cos(a), y + r * 0.35 * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_stroke(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = (i + 0.5) * 2 * kPi / 14;
        cairo_arc(cr, x + r * 1.15 * std::cos(a), y + r * 1.15 * std::sin(a), 1.8, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The crest line is sampled every 2 px with amplitude 6 and a period of about 138 px (2π·22).
// Different phases keep stacked layers from lining up.
void Waves(cairo_t* cr, int w, int h, double top, Rgb color, double phase) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 2) cairo_line_to(cr, x, top + 6 * std::sin(x / 22.0 + phase));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, color);
    cairo_fill(cr);
}

}  // namespace

// How colours a, b and c are used varies by kind: mostly sky top, sky bottom and ground or accent.
// kSea, kHills and kMeadow fix the sky's lower colour themselves.
void DrawBackdrop(cairo_t* cr, const ArtContext& ctx, Backdrop kind, const BackdropColors& c, int w, int h, double fx,
                  double fy, SeededRandom& rng) {
    cairo_save(cr);
    switch (kind) {
        case Backdrop::kSunburst:
            // A radius of w+h is never shorter than the distance from a point inside the picture
            // to any corner, so the rays always reach every edge.
            DrawSunburst(cr, fx, fy, w + h, 24, c.a, c.b, rng.Range(0, 0.3));
            Halo(cr, fx, fy, 95, 0.85);
            // The confetti count grows with area: 320×240 gives 76800/1800 = 42 pieces, by integer
            // division.
            DrawConfetti(cr, rng, 0, 0, w, h, w * h / 1800, kPartyColors);
            break;
        case Backdrop::kRainbow: {
            Sky(cr, h, c.a, c.b);
            const Rgb bands[] = {{235, 64, 52}, {255, 152, 0},  {250, 220, 40},
                                 {76, 175, 80}, {33, 150, 243}, {120, 70, 190}};
            for (int i = 0; i < 6; ++i) {
                // Six bands of width 14.5 step inward by 14, so neighbouring bands overlap by half
                // a pixel and leave no gap. Angles π to 2π draw the upper half in cairo's y-down
                // space; the outermost radius is 190, centred 95 below fy.
                cairo_arc(cr, fx, fy + 95, 190 - i * 14, kPi, 2 * kPi);
                SetColor(cr, bands[i]);
                cairo_set_line_width(cr, 14.5);
                cairo_stroke(cr);
            }
            // The clouds sit at about the height of the rainbow's feet (fy+95).
            Cloud(cr, 22, fy + 92, 1.6);
            Cloud(cr, w - 78, fy + 92, 1.6);
            Hill(cr, w, h, h - 70, 8, c.c);
            break;
        }
        case Backdrop::kNightSky:
            Sky(cr, h, c.a, c.b);
            TwinkleStars(cr, rng, w, h, 90);
            ctx.emoji.DrawFitted(cr, 0x1F319, w - 48, 46, 52);  // crescent moon
            ctx.emoji.DrawFitted(cr, 0x1FA90, 52, 60, 50);      // ringed planet
            break;
        case Backdrop::kConfetti:
            Sky(cr, h, c.a, c.b);
            Halo(cr, fx, fy, 110, 0.7);
            // Five streamers start above the top edge and end below the bottom edge, so no loose
            // end shows. Each streamer takes two rng draws.
            for (int i = 0; i < 5; ++i) {
                const double x0 = rng.Range(0, w);
                cairo_move_to(cr, x0, -5);
                cairo_curve_to(cr, x0 + 40, h * 0.3, x0 - 40, h * 0.6, x0 + rng.Range(-30, 30), h + 5);
                SetColor(cr, kPartyColors[static_cast<std::size_t>(i) % kPartyColors.size()], 0.55);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            // Twice the sunburst's density: area/900.
            DrawConfetti(cr, rng, 0, 0, w, h, w * h / 900, kPartyColors);
            break;
        case Backdrop::kSea:
            Sky(cr, h, c.a, {225, 245, 255});
            Sun(cr, w - 52, 48, 22);
            Cloud(cr, 30, 50, 1.2);
            // The layers are drawn back to front, so each lower band paints over the one above it.
            // The middle band is c.b mixed with black by 0.12.
            Waves(cr, w, h, h * 0.62, c.b, 0);
            Waves(cr, w, h, h * 0.70, Mix(c.b, kBlack, 0.12), 1.7);
            Waves(cr, w, h, h * 0.80, c.c, 3.1);
            break;
        case Backdrop::kBalloons:
            Sky(cr, h, c.a, c.b);
            // Area/9000 + 4 balloons, for example 8 + 4 = 12 at 320×240; the +4 keeps a few on
            // tiny pictures. The balloons stay in the upper 55%.
            for (int i = 0; i < w * h / 9000 + 4; ++i) {
                Balloon(cr, rng.Range(10, w - 10), rng.Range(10, h * 0.55), rng.Range(11, 17),
                        kPartyColors[static_cast<std::size_t>(rng.Below(static_cast<int>(kPartyColors.size())))]);
            }
            Halo(cr, fx, fy, 100, 0.9);
            break;
        case Backdrop::kFireworks:
            Sky(cr, h, c.a, c.b);
            TwinkleStars(cr, rng, w, h, 30);
            for (int i = 0; i < 7; ++i) {
                Burst(cr, rng.Range(20, w - 20), rng.Range(20, h - 20), rng.Range(16, 30),
                      kPartyColors[static_cast<std::size_t>(i) % kPartyColors.size()]);
            }
            Halo(cr, fx, fy, 90, 0.35);
            break;
        case Backdrop::kHills:
            Sky(cr, h, c.a, {230, 248, 255});
            Sun(cr, 48, 46, 22);
            Cloud(cr, w - 110, 40, 1.3);
            Cloud(cr, w * 0.45, 26, 0.9);
            Hill(cr, w, h, h * 0.62, 14, c.b);
            Hill(cr, w, h, h * 0.76, -10, c.c);
            break;
        case Backdrop::kPolkaDots:
            SetColor(cr, c.a);
            cairo_paint(cr);
            SetColor(cr, c.b);
            // Rows and columns run one 30-px step past the edges, so the rows shifted by 15 and
            // the dots cut by the edge still cover the whole picture.
            for (int row = 0; row * 30 < h + 30; ++row) {
                for (int col = 0; col * 30 < w + 30; ++col) {
                    cairo_arc(cr, col * 30 + (row % 2) * 15, row * 30, 7, 0, 2 * kPi);
                    cairo_fill(cr);
                }
            }
            Halo(cr, fx, fy, 105, 0.9);
            break;
        case Backdrop::kSnow:
            Sky(cr, h, c.a, c.b);
            Hill(cr, w, h, h * 0.72, 10, kWhite);
            // Snowflakes number area/700, for example 109 at 320×240.
            for (int i = 0; i < w * h / 700; ++i) {
                SetColor(cr, kWhite, rng.Range(0.7, 1.0));
                cairo_arc(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(1.5, 3.5), 0, 2 * kPi);
                cairo_fill(cr);
            }
            break;
        case Backdrop::kMeadow:
            Sky(cr, h, c.a, {235, 250, 255});
            Sun(cr, w - 46, 42, 20);
            Hill(cr, w, h, h * 0.66, 6, c.b);
            for (int i = 0; i < 12; ++i) {
                // Twelve flowers spread over slots across the width inside 14-px margins, each
                // jittered by up to 0.6 of a slot. They cycle through three emoji by i % 3.
                const double x = 14 + (w - 28) * (i + rng.Range(0, 0.6)) / 12;
                const double y = h * 0.78 + rng.Range(0, h * 0.16);
                ctx.emoji.DrawFitted(cr, i % 3 == 0 ? 0x1F33C : i % 3 == 1 ? 0x1F337 : 0x1F33B, x, y, 22);
            }
            break;
        case Backdrop::kUnderwater:
            Sky(cr, h, c.a, c.b);
            for (int i = 0; i < 6; ++i) {
                // Six weeds spaced evenly from x = 20 to w-20, in steps of (w-40)/5.
                const double x = 20 + i * (w - 40) / 5.0;
                cairo_move_to(cr, x, h);
                cairo_curve_to(cr, x - 14, h - 40, x + 14, h - 70, x - 4, h - rng.Range(80, 120));
                SetColor(cr, c.c);
                cairo_set_line_width(cr, 7);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            for (int i = 0; i < 26; ++i) {
                cairo_arc(cr, rng.Range(0, w), rng.Range(0, h), rng.Range(3, 8), 0, 2 * kPi);
                SetColor(cr, kWhite, 0.65);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            break;
        case Backdrop::kCircus:
            SetColor(cr, c.a);
            cairo_paint(cr);
            SetColor(cr, c.b);
            // Each stripe leans right by h/2 from top to bottom. Starting at i = -20 (x = -600)
            // covers the bottom-left corner for heights up to 1200; all the parallelograms are
            // filled in one fill.
            for (int i = -20; i * 30 < w + h; ++i) {
                cairo_move_to(cr, i * 30.0, 0);
                cairo_line_to(cr, i * 30.0 + 15, 0);
                cairo_line_to(cr, i * 30.0 + 15 + h * 0.5, h);
                cairo_line_to(cr, i * 30.0 + h * 0.5, h);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            Halo(cr, fx, fy, 110, 0.9);
            // The bunting triangles (28 wide, 22 deep) are drawn after the halo so the halo does
            // not pale them.
            for (int i = 0; i * 28 < w; ++i) {
                cairo_move_to(cr, i * 28.0, 0);
                cairo_line_to(cr, i * 28.0 + 28, 0);
                cairo_line_to(cr, i * 28.0 + 14, 22);
                cairo_close_path(cr);
                SetColor(cr, kPartyColors[static_cast<std::size_t>(i) % kPartyColors.size()]);
                cairo_fill(cr);
            }
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
