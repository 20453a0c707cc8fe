// Lettering from a TrueType font as cairo paths, straight from the glyph outlines
// (unhinted, in font units scaled by the caller's size), so that text can be
// filled, outlined and measured like any other shape.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "text_face.h"

namespace artgen {

class OutlineFont : public TextFace {
public:
    explicit OutlineFont(const char* path);
    ~OutlineFont() override;
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    // Appends the outlines of `text` (UTF-8) at `size` pixels per em to the current
    // path, the pen starting at (x, baseline).
    void AddPath(cairo_t* cr, const std::string& text, double size, double x, double baseline) const override;
    // Sum of the advances.
    double Advance(const std::string& text, double size) const;
    // The ink box of the text with the pen at (0, 0), y downward.
    InkBox Ink(const std::string& text, double size) const override;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace artgen
