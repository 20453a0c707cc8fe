// The twenty rewards Image1 to Image20: cheerful scenes, each with a big figure at
// the emoji font's own size (never enlarged, so never blurred), decoration drawn
// around it, and one word of praise. No two share a figure, a ground or a word.
#pragma once

#include "art_context.h"

namespace artgen {

void AddRewards(const ArtContext& ctx, PictureSet& set);

}  // namespace artgen
