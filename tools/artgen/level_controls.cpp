#include "level_controls.h"

#include <string>

#include "canvas.h"
#include "lettering.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

// Strong colours darker than the tan around them, so that each arrow stands out
// as a button (a contrast of at least 3 to 1); a light rim sets the face off its
// shadow.
constexpr Rgb kUpFill{18, 106, 46};
constexpr Rgb kUpEdge{255, 250, 235};
constexpr Rgb kDownFill{84, 56, 160};
constexpr Rgb kDownEdge{255, 250, 235};
constexpr Rgb kShadow{120, 84, 56};
constexpr double kArrowSize = 21;  // the arrow's own box inside the 26 x 26 look

void ArrowPath(cairo_t* cr, double x, double y, ArrowDirection direction) {
    const double s = kArrowSize;
    // Drawn pointing up; the down arrow is the same shape turned over.
    cairo_save(cr);
    if (direction == ArrowDirection::kDown) {
        cairo_translate(cr, 0, 2 * y + s);
        cairo_scale(cr, 1, -1);
    }
    cairo_move_to(cr, x + s / 2, y + 1);
    cairo_line_to(cr, x + s - 1, y + s * 0.52);
    cairo_line_to(cr, x + s * 0.72, y + s * 0.52);
    cairo_line_to(cr, x + s * 0.72, y + s - 1);
    cairo_line_to(cr, x + s * 0.28, y + s - 1);
    cairo_line_to(cr, x + s * 0.28, y + s * 0.52);
    cairo_line_to(cr, x + 1, y + s * 0.52);
    cairo_close_path(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawLevelArrow(cairo_t* cr, const Box& zone, ArrowDirection direction, ArrowLook look) {
    // Released, the arrow stands up-left with its shadow 3 pixels away; pressed, it
    // moves 2 pixels down and right, onto its shadow, which now shows 1 pixel.
    const bool pressed = look == ArrowLook::kPressed;
    const double x = zone.x + 1 + (pressed ? 2 : 0);
    const double y = zone.y + 1 + (pressed ? 2 : 0);
    const double shadow = pressed ? 1 : 3;
    const bool up = direction == ArrowDirection::kUp;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ArrowPath(cr, x + shadow, y + shadow, direction);
    SetColor(cr, kShadow, 0.55);
    cairo_fill(cr);
    ArrowPath(cr, x, y, direction);
    SetColor(cr, up ? kUpFill : kDownFill);
    cairo_fill_preserve(cr);
    SetColor(cr, up ? kUpEdge : kDownEdge);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawLevelBadge(cairo_t* cr, const OutlineFont& font, int level, const Box& place) {
    const std::string numeral(static_cast<std::size_t>(level), 'I');
    const double cx = place.x + place.w / 2.0;
    const double size = FitSize(font, "III", place.w - 8, 22);
    // "I" is measured with the size of "III", so the numerals of all levels match.
    DrawLettering(cr, font, numeral, size, cx, place.y + 13, LetteringStyle{{200, 60, 40}, kWhite, kInk, 4, 0});
    const double step = 15;
    const double first = cx - step * (level - 1) / 2.0;
    for (int i = 0; i < level; ++i) {
        DrawStar(cr, first + i * step, place.y + 30.5, 6.5, {255, 205, 40}, {200, 120, 20});
    }
}

}  // namespace artgen
