// The level selector's looks: the two arrows (released and pressed) and the three
// badges. Each is drawn over the exercise ground at its own place, so the same
// function paints the background and the separate pictures cut to match it.
#pragma once

#include <cairo.h>

#include "layout.h"
#include "outline_font.h"

namespace artgen {

enum class ArrowDirection { kUp, kDown };
enum class ArrowLook { kReleased, kPressed };

void DrawLevelArrow(cairo_t* cr, const Box& zone, ArrowDirection direction, ArrowLook look);
// Level 1 to 3 as a Roman numeral over as many stars.
void DrawLevelBadge(cairo_t* cr, const OutlineFont& font, int level, const Box& place);

}  // namespace artgen
