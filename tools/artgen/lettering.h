// Words and signs in the lettering font, in the sticker style the pictures share:
// a coloured fill inside a white rim inside a dark outline, which reads on any ground.
#pragma once

#include <cairo.h>

#include <string>

#include "outline_font.h"
#include "raster.h"

namespace artgen {

struct LetteringStyle {
    Rgb fill;
    Rgb rim{255, 255, 255};
    Rgb outline{62, 39, 35};
    double rimWidth = 0;      // 0: no white rim
    double outlineWidth = 0;  // 0: no dark outline
};

// The size at which `text` is at most `width` wide and its ink at most `height` tall.
double FitSize(const OutlineFont& font, const std::string& text, double width, double height);
// Draws `text` with its ink box centred on (cx, cy).
void DrawLettering(cairo_t* cr, const OutlineFont& font, const std::string& text, double size, double cx, double cy,
                   const LetteringStyle& style);

}  // namespace artgen
