// What the words of the pictures are drawn with: a font that turns a line of text
// into a cairo path and measures its ink. English is drawn straight from Andika's
// outlines (OutlineFont); other languages through a text shaper (ShapedFace),
// which joins and orders their letters.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

struct InkBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

class TextFace {
public:
    virtual ~TextFace() = default;
    // Appends the outlines of `text` (UTF-8, one line) at `size` pixels per em to
    // the current path, the pen starting at (x, baseline).
    virtual void AddPath(cairo_t* cr, const std::string& text, double size, double x, double baseline) const = 0;
    // The ink box of the text with the pen at (0, 0), y downward.
    virtual InkBox Ink(const std::string& text, double size) const = 0;
};

}  // namespace artgen
