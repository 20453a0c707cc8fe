// Words and signs in the lettering font, in the sticker style the pictures share:
// a coloured fill inside a white rim inside a dark outline, which reads on any ground.
#pragma once

#include <cairo.h>

#include <string>

#include "raster.h"
#include "text_face.h"

namespace artgen {

struct LetteringStyle {
    Rgb fill;
    Rgb rim{255, 255, 255};
    Rgb outline{62, 39, 35};
    double rimWidth = 0;      // 0: no white rim
    double outlineWidth = 0;  // 0: no dark outline
};

// The size at which `text` is at most `width` wide and its ink at most `height` tall.
double FitSize(const TextFace& font, const std::string& text, double width, double height);
// The least size of a word, in pixels per em: a label on the screens, and the
// praise of a reward, which a child should read from across the table.
inline constexpr double kSmallestLabel = 16;
inline constexpr double kSmallestPraise = 24;
inline constexpr double kNoLargest = 1e9;

// FitSize capped at `largest`, for a word in a place of `width` x `height`. Throws,
// naming the word and `where`, when it would have to be smaller than `smallest`:
// a word a child cannot read is a fault of its translation, never to be hidden by
// shrinking it further or clipping it.
double WordSize(const TextFace& font, const std::string& text, double width, double height, double largest,
                double smallest, const std::string& where);
// Draws `text` with its ink box centred on (cx, cy).
void DrawLettering(cairo_t* cr, const TextFace& font, const std::string& text, double size, double cx, double cy,
                   const LetteringStyle& style);

}  // namespace artgen
