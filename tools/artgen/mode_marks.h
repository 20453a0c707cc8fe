// The main menu's mode marks: a plus or a minus sign on black, the key colour.
// Lit looks are yellow, dim looks silver; both looks of a sign are the same set of
// pixels, so drawing one keyed over the other replaces it completely. Signs are
// drawn without antialiasing: the 16-colour palette has no shades between them.
#pragma once

#include "art_context.h"

namespace artgen {

enum class Sign { kPlus, kMinus };
enum class MarkLook { kLit, kDim };

Raster MakeModeMark(Sign sign, MarkLook look);
// Imagepldn, Imageplup, Imagemindn, Imageminup.
void AddModeMarks(PictureSet& set);

}  // namespace artgen
