// Pictures for people to look at, not for the program: a contact sheet of all 44
// pictures and the two screens composed as the program draws them (marks keyed,
// counters cut from the sheets and keyed, digits keyed, feedback and reward placed),
// all from the pictures as stored, JPEG losses included.
#pragma once

#include <string>

#include "art_context.h"

namespace artgen {

// `stored` holds every catalogue picture as the program decodes it.
void WritePreviews(const ArtContext& ctx, const PictureSet& stored, const std::string& dir);

}  // namespace artgen
