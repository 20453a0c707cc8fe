#include "platform/focus_ring.h"

namespace platform {

namespace {

Rect Grown(const Rect& r, int by) { return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// The frame of `outer` that lies outside `inner`, as four filled strips.
void FillFrame(Bitmap& frame, const Rect& outer, const Rect& inner, Color c) {
    frame.Fill(Rect{outer.left, outer.top, outer.right, inner.top}, c);
    frame.Fill(Rect{outer.left, inner.bottom, outer.right, outer.bottom}, c);
    frame.Fill(Rect{outer.left, inner.top, inner.left, inner.bottom}, c);
    frame.Fill(Rect{inner.right, inner.top, outer.right, inner.bottom}, c);
}

}  // namespace

Rect FocusRingBounds(const Rect& control) { return Grown(control, 2 * kFocusBand); }

void DrawFocusRing(Bitmap& frame, const Rect& control) {
    const Rect dark = Grown(control, kFocusBand);
    FillFrame(frame, dark, control, kFocusDark);
    FillFrame(frame, FocusRingBounds(control), dark, kFocusLight);
}

void DrawCloseMark(Bitmap& frame, const Rect& control) {
    frame.Fill(control, kButtonFace);
    // A cross of two diagonal strokes, three pixels thick, a fifth in from each side.
    const int inset = control.Width() / 5;
    const int length = control.Width() - 2 * inset;
    for (int i = 0; i < length; ++i) {
        for (int t = -1; t <= 1; ++t) {
            const int y = control.top + inset + i + t;
            frame.SetPixel(control.left + inset + i, y, kFocusDark);
            frame.SetPixel(control.right - 1 - inset - i, y, kFocusDark);
        }
    }
}

}  // namespace platform
