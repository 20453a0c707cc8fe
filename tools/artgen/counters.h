// The counter sprite sheets: Img_mskbmp (1-bit shape: white figure, black
// surroundings) and Img_mskjpg (the same figures in colour on light lilac), ten
// columns by eight rows of 50 x 50 cells.
#pragma once

#include "art_context.h"

namespace artgen {

inline constexpr int kSheetColumns = 10;
inline constexpr int kSheetRows = 8;

void AddCounterSheets(const ArtContext& ctx, PictureSet& set);

}  // namespace artgen
