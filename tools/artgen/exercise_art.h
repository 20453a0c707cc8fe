// The exercise screen's background Imagefonplus and every picture that repeats a
// part of it: the counter panels' inside (Img_zapl), the three empty fields, the
// released arrows and the level-1 badge. The background is drawn once and those
// are cut from that one drawing as the program will show it, JPEG-decoded: the BMP
// patches then repeat the painted screen pixel for pixel, and Img_zapl within the
// deviations of its own JPEG. The pressed arrows and the other badges are drawn
// over the same ground.
#pragma once

#include "art_context.h"

namespace artgen {

// Adds Imagefonplus, Img_zapl, Img_foncf1, Img_foncf2, Img_fonres, f2levup,
// f2lev_dn, f2lev_upup, f2lev_dndn, Imglev1, Imglev2, Imglev3.
void AddExercisePictures(const ArtContext& ctx, PictureSet& set);

}  // namespace artgen
