// Colours that the pictures must hold exactly (key colours, frames, grounds that
// other pictures repeat) and the few that several pictures share to look as one set.
#pragma once

#include "raster.h"

namespace artgen {

// Keys and signs the program relies on.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kDigitKeyBlue{0, 0, 255};    // every pixel of the digit strip that is no glyph
inline constexpr Rgb kSignYellow{255, 255, 0};    // digits, and the lit mode marks
inline constexpr Rgb kSignSilver{192, 192, 192};  // the dim mode marks
inline constexpr Rgb kFieldFrameOlive{128, 128, 0};

// The colour sheet's ground: light lilac, far from every counter's colours at the rim.
inline constexpr Rgb kSheetLilac{226, 189, 232};

// The exercise screen's ground. Its feedback area is filled with this and, after
// JPEG, reads about (211, 176, 146) at the wipe sample point, the colour the wipe
// leaves; the feedback pictures stand on a ground one level darker, close to it.
inline constexpr Rgb kExerciseTan{214, 179, 149};
inline constexpr Rgb kFeedbackGround{213, 178, 148};
// Inside of the number fields, the ground the digits' soft edges shade toward:
// dark, so that the yellow digits read at a contrast of about 10 to 1.
inline constexpr Rgb kFieldGround{86, 60, 28};

// Shared drawing colours.
inline constexpr Rgb kInk{62, 39, 35};  // dark outlines of lettering and figures
inline constexpr Rgb kCream{255, 250, 235};

}  // namespace artgen
