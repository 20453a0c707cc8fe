/*
 * Turns UTF-8 text into cairo paths and pixel measurements with a FreeType face. AddPath decodes
 * the text, loads each glyph's unscaled, unhinted outline and walks it through the four callbacks,
 * moving a pen by each glyph's advance. The callbacks scale font units by size / units_per_EM and
 * flip y about the baseline. Advance sums the same advances without drawing, and Ink reads the
 * extents of the path on a throwaway surface. The constructor acquires the library and face that
 * the destructor frees.
 */
#include "outline_font.h"

#include FT_OUTLINE_H

#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte sets how many continuation bytes follow. For example, 0xC3 0xA9 gives
        // extra 1 and cp = (0x03 << 6) | 0x29 = 0xE9.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The bound stops at the end of the string, so a sequence cut short keeps only the bits it
        // has.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// State of one outline walk: where font units land on the cairo path.
struct Walk {
    cairo_t* cr;
    double scale;
    double originX;
    double baseline;
    double lastX = 0;
    double lastY = 0;
    double X(const FT_Vector* v) const { return originX + v->x * scale; }
    // Font y grows upward and cairo y downward, hence the subtraction from the baseline.
    double Y(const FT_Vector* v) const { return baseline - v->y * scale; }
};

int MoveTo(const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    // Closes the contour before it, so each contour of a glyph ends as a closed sub-path.
    cairo_close_path(w->cr);
    w->lastX = w->X(to);
    w->lastY = w->Y(to);
    cairo_move_to(w->cr, w->lastX, w->lastY);
    return 0;
}

int LineTo(const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    w->lastX = w->X(to);
    w->lastY = w->Y(to);
    cairo_line_to(w->cr, w->lastX, w->lastY);
    return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    // A quadratic curve is the cubic whose controls lie 2/3 of the way to its control.
    const double cx = w->X(control), cy = w->Y(control);
    const double x = w->X(to), y = w->Y(to);
    cairo_curve_to(w->cr, w->lastX + 2.0 / 3.0 * (cx - w->lastX), w->lastY + 2.0 / 3.0 * (cy - w->lastY),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
    w->lastX = x;
    w->lastY = y;
    return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    w->lastX = w->X(to);
    w->lastY = w->Y(to);
    cairo_curve_to(w->cr, w->X(c1), w->Y(c1), w->X(c2), w->Y(c2), w->lastX, w->lastY);
    return 0;
}

}  // namespace

OutlineFont::OutlineFont(const char* path) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, path, 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error(std::string("cannot load the font ") + path);
    }
}

OutlineFont::~OutlineFont() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void OutlineFont::AddPath(cairo_t* cr, const std::string& text, double size, double x, double baseline) const {
    const double scale = size / face_->units_per_EM;
    // A shift and delta of 0 pass the coordinates to the callbacks unchanged, in font units.
    static const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
    double pen = x;
    for (char32_t cp : DecodeUtf8(text)) {
        const FT_UInt index = FT_Get_Char_Index(face_, cp);
        // Index 0 means the font maps no glyph to this code point; it throws rather than drawing
        // the font's empty-glyph shape.
        if (index == 0) throw std::runtime_error("the lettering font has no glyph for U+" + std::to_string(cp));
        // NO_SCALE keeps font units for the walk's own scaling; NO_HINTING keeps the shape the
        // same at every size.
        if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            throw std::runtime_error("cannot load a lettering glyph");
        }
        Walk walk{cr, scale, pen, baseline};
        cairo_new_sub_path(cr);
        FT_Outline_Decompose(&face_->glyph->outline, &funcs, &walk);
        cairo_close_path(cr);
        // Under NO_SCALE the advance is in font units, so it takes the same scale as the outline.
        pen += face_->glyph->advance.x * scale;
    }
}

double OutlineFont::Advance(const std::string& text, double size) const {
    const double scale = size / face_->units_per_EM;
    double total = 0;
    for (char32_t cp : DecodeUtf8(text)) {
        if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, cp), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
            throw std::runtime_error("cannot load a lettering glyph");
        }
        total += face_->glyph->advance.x * scale;
    }
    return total;
}

InkBox OutlineFont::Ink(const std::string& text, double size) const {
    // The surface only gives the context a target; path extents do not depend on its size.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    AddPath(cr, text, size, 0, 0);
    InkBox box;
    // The extents are those of the bare path, so the box leaves out any rim or outline stroked
    // later. With y flipped, top is negative for ink above the baseline.
    cairo_path_extents(cr, &box.left, &box.top, &box.right, &box.bottom);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return box;
}

}  // namespace artgen
