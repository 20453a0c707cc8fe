// The right and wrong pictures, Img_prav and Img_neprav: a kind figure on the
// feedback area's tan. The wrong picture encourages (a thinking face and a
// "try again" arrow); it never scolds or frightens.
#pragma once

#include "art_context.h"

namespace artgen {

void AddFeedbackPictures(const ArtContext& ctx, PictureSet& set);

}  // namespace artgen
