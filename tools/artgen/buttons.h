// Painted buttons: a rounded face with a darker lower edge and a glossy top, drawn
// entirely inside the hot zone's box, so that what looks pressable is pressable.
#pragma once

#include <cairo.h>

#include "layout.h"
#include "raster.h"

namespace artgen {

void DrawSquareButton(cairo_t* cr, const Box& zone, double radius, Rgb face);
void DrawRoundButton(cairo_t* cr, const Box& zone, Rgb face);

}  // namespace artgen
