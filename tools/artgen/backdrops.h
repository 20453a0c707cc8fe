// The grounds of the reward scenes: cheerful, busy at the edges and calmer where
// the figure and the word stand.
#pragma once

#include <cairo.h>

#include "art_context.h"
#include "seeded_random.h"

namespace artgen {

enum class Backdrop {
    kSunburst,    // rays in two colours around the figure
    kRainbow,     // sky with a rainbow arching behind the figure
    kNightSky,    // deep blue with twinkling stars
    kConfetti,    // soft gradient under falling confetti
    kSea,         // sky over waves
    kBalloons,    // pale sky full of balloons
    kFireworks,   // night with bursts of colour
    kHills,       // sky, sun and rolling hills
    kPolkaDots,   // dots on a plain colour
    kSnow,        // snowy ground under falling snow
    kMeadow,      // grass with flowers
    kUnderwater,  // blue water with bubbles and weeds
    kCircus,      // stripes with bunting
};

struct BackdropColors {
    Rgb a;
    Rgb b;
    Rgb c;
};

// Paints the whole w x h picture; (fx, fy) is where the main figure will stand.
void DrawBackdrop(cairo_t* cr, const ArtContext& ctx, Backdrop kind, const BackdropColors& colors, int w, int h,
                  double fx, double fy, SeededRandom& rng);

}  // namespace artgen
