// The ring that shows which control the keyboard is on. It is drawn over the
// pixels a window presents, never into the window's own canvas, so the screens'
// pictures and everything that reads them back stay as they are.
//
// Two bands of three pixels each around the control: a light one outside, a dark
// one inside. Whatever colour lies beside the ring, one of the two stands out
// from it by more than 4.5:1 (black and white do against every colour), so the
// ring is seen on the tan exercise screen, on the dark keypad and on the white
// menu panel alike.
#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

inline constexpr int kFocusBand = 3;
inline constexpr Color kFocusLight = kWhite;
inline constexpr Color kFocusDark = kBlack;

// The pixels the ring around `control` covers: the control grown by both bands.
Rect FocusRingBounds(const Rect& control);

// Draws the ring around `control` onto `frame`, within `frame`'s clip.
void DrawFocusRing(Bitmap& frame, const Rect& control);

// A cross in a light square, the look of the close that the ring stands on in
// a framed window whose own close is the window manager's, out of reach of the
// program's pixels.
void DrawCloseMark(Bitmap& frame, const Rect& control);

}  // namespace platform
