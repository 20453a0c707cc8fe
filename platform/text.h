// One line of text in the window font: a small sans-serif face built into the
// program, about 11 pixels from the top of a capital to the bottom of a descender.
#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace platform {

// Writes text with the top-left corner of its line box at `at`, with a transparent
// background: only the letters change pixels (their soft edges are blended).
void DrawText(Bitmap& dst, Point at, std::string_view text, Color color = kWindowText);

// Width and height of the line box DrawText would fill.
Size MeasureText(std::string_view text);

}  // namespace platform
