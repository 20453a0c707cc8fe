// The main menu's pictures: the background Imgmain and the two operation captions.
// The background is drawn with the dim marks and the addition caption already in
// place, pixel for pixel as the program draws them over it, so the freshly painted
// menu and the menu after DrawModeMarks look the same.
#pragma once

#include "art_context.h"

namespace artgen {

enum class Operation { kAddition, kSubtraction };

Raster MakeCaption(const ArtContext& ctx, Operation op);
// Needs Imagepldn, Imagemindn and Imageplus in the set; adds Imgmain.
void AddMenuBackground(const ArtContext& ctx, PictureSet& set);

}  // namespace artgen
