/*
 * Sizes and draws words in the sticker lettering. FitSize measures the ink once at size 100 and
 * scales it to a box. WordSize caps that size and refuses to go below a readable minimum.
 * DrawLettering centres the ink box on a point, then paints the outline, the rim and the fill, in
 * that order, on one preserved path.
 */
#include "lettering.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "canvas.h"

namespace artgen {

double FitSize(const TextFace& font, const std::string& text, double width, double height) {
    const InkBox ink = font.Ink(text, 100);
    // Ink grows linearly with size, so the fit at 100 scales by the box ratio. For example, ink
    // 200 wide and 50 tall in a 100 x 40 box gives min(50, 80) = 50.
    return std::min(100 * width / ink.Width(), 100 * height / ink.Height());
}

double WordSize(const TextFace& font, const std::string& text, double width, double height, double largest,
                double smallest, const std::string& where) {
    // The cap is applied before the check, so a large `largest` never hides a word that only fits
    // below `smallest`.
    const double size = std::min(FitSize(font, text, width, height), largest);
    if (size < smallest) {
        char why[160];
        std::snprintf(why, sizeof why, "would be drawn at %.1f px, below the %.0f px a child reads easily; ", size,
                      smallest);
        throw std::runtime_error("\"" + text + "\" does not fit " + where + ": it " + why + "a shorter word is needed");
    }
    return size;
}

void DrawLettering(cairo_t* cr, const TextFace& font, const std::string& text, double size, double cx, double cy,
                   const LetteringStyle& style) {
    const InkBox ink = font.Ink(text, size);
    // Ink coordinates are offsets from the pen origin at this size, so subtracting the ink's
    // middle puts that middle on (cx, cy).
    const double x = cx - (ink.left + ink.right) / 2;
    const double baseline = cy - (ink.top + ink.bottom) / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    font.AddPath(cr, text, size, x, baseline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes are centred on the path, so the wider outline goes first and the narrower rim over
    // it. The fill comes last and hides their inner halves; stroke_preserve keeps the path for
    // each next step.
    if (style.outlineWidth > 0) {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke_preserve(cr);
    }
    if (style.rimWidth > 0) {
        SetColor(cr, style.rim);
        cairo_set_line_width(cr, style.rimWidth);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
