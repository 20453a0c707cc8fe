// Vector shapes shared by the pictures: paths to fill or stroke, and a few small
// compositions (stars, sunbursts, confetti, ticks) used by several pictures.
#pragma once

#include <cairo.h>

#include <vector>

#include "raster.h"
#include "seeded_random.h"

namespace artgen {

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A five-pointed star filled with `fill` and outlined with `edge`.
void DrawStar(cairo_t* cr, double cx, double cy, double outer, Rgb fill, Rgb edge, double turn = 0);
// Rays in two alternating colours from (cx, cy) out past `reach`.
void DrawSunburst(cairo_t* cr, double cx, double cy, double reach, int rays, Rgb a, Rgb b, double turn = 0);
// Small rectangles and dots of the given colours, scattered over the box.
void DrawConfetti(cairo_t* cr, SeededRandom& rng, double x, double y, double w, double h, int count,
                  const std::vector<Rgb>& colors);
// A check mark (tick) whose box is centred on (cx, cy), `size` wide.
void TickPath(cairo_t* cr, double cx, double cy, double size);
void CrossPath(cairo_t* cr, double cx, double cy, double size);
// A vertical gradient over the whole clip.
void FillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);
Rgb Mix(Rgb a, Rgb b, double t);

}  // namespace artgen
