// The digit strip Img_cfr: glyphs 0 to 9, plus and equals in 18 x 27 cells.
// A glyph pixel is yellow blended toward the number fields' tan by its coverage,
// so that its soft edge melts into the field once the blue is keyed away; every
// pixel without coverage is the key blue, and no glyph pixel can be (tan is not blue).
#pragma once

#include "art_context.h"

namespace artgen {

Raster MakeDigitStrip(const OutlineFont& font);

}  // namespace artgen
