/*
 * Draws the two feedback pictures, each on a canvas the size of the feedback area: a tan ground,
 * an emoji face centred at height 46 and a disc badge below it carrying a white mark.
 * AddFeedbackPictures stores both rasters in the set under their names.
 */
#include "feedback_art.h"

#include <cmath>
#include <numbers>

#include "canvas.h"
#include "layout.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFaceY = 46;
constexpr double kFaceSize = 72;
constexpr double kBadgeY = 102;
constexpr double kBadgeRadius = 17;

// Paints a shadow disc 1.5 pixels lower in the face colour mixed 40% toward black, then the disc
// over it. The fill keeps the circle path so that the 2.5-wide white rim strokes the same circle.
void DrawBadgeDisc(cairo_t* cr, double cx, Rgb face) {
    cairo_arc(cr, cx, kBadgeY + 1.5, kBadgeRadius, 0, 2 * kPi);
    SetColor(cr, Mix(face, kBlack, 0.4));
    cairo_fill(cr);
    cairo_arc(cr, cx, kBadgeY, kBadgeRadius, 0, 2 * kPi);
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

Raster MakeRight(const ArtContext& ctx) {
    Canvas canvas(kFeedbackArea.w, kFeedbackArea.h, "Img_prav");
    cairo_t* cr = canvas.cr();
    SetColor(cr, kFeedbackGround);
    cairo_paint(cr);
    const double cx = kFeedbackArea.w / 2.0;
    ctx.emoji.DrawFitted(cr, 0x1F604, cx, kFaceY, kFaceSize);  // grinning face with smiling eyes
    DrawBadgeDisc(cr, cx, {60, 175, 70});
    // Round caps and joins give the 5-wide white tick soft ends and a soft corner.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    TickPath(cr, cx, kBadgeY + 1, 21);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return canvas.ToRaster();
}

Raster MakeWrong(const ArtContext& ctx) {
    Canvas canvas(kFeedbackArea.w, kFeedbackArea.h, "Img_neprav");
    cairo_t* cr = canvas.cr();
    SetColor(cr, kFeedbackGround);
    cairo_paint(cr);
    const double cx = kFeedbackArea.w / 2.0;
    ctx.emoji.DrawFitted(cr, 0x1F914, cx, kFaceY, kFaceSize);  // thinking face
    DrawBadgeDisc(cr, cx, {60, 140, 230});
    // A round "once more" arrow, running clockwise from the top right round to the top left.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 4);
    const double r = 9.5;
    // Cairo's angles grow clockwise on screen, because y points down. The arc runs from -0.3π
    // (-54°, upper right) to 1.22π (about 220°, upper left). That covers about 274° and leaves an
    // 86° gap at the top.
    const double from = -0.3 * kPi, to = 1.22 * kPi;
    cairo_arc(cr, cx, kBadgeY, r, from, to);
    cairo_stroke(cr);
    // The head at the arc's end, pointing along it (clockwise on the screen).
    const double ex = cx + r * std::cos(to), ey = kBadgeY + r * std::sin(to);
    // The derivative of (cos, sin) is (-sin, cos), so this unit vector points the way the angle
    // grows.
    const double dx = -std::sin(to), dy = std::cos(to);  // direction of travel
    const double nx = std::cos(to), ny = std::sin(to);   // outward
    // The triangle's tip is 6 ahead of the arc's end. Its base lies 2 behind the end and spreads
    // 6.5 each way along the normal, giving a head 13 wide and 8 long that covers the round cap.
    cairo_move_to(cr, ex + 6 * dx, ey + 6 * dy);
    cairo_line_to(cr, ex - 2 * dx + 6.5 * nx, ey - 2 * dy + 6.5 * ny);
    cairo_line_to(cr, ex - 2 * dx - 6.5 * nx, ey - 2 * dy - 6.5 * ny);
    cairo_close_path(cr);
    cairo_fill(cr);
    return canvas.ToRaster();
}

}  // namespace

void AddFeedbackPictures(const ArtContext& ctx, PictureSet& set) {
    set["Img_prav"] = MakeRight(ctx);
    set["Img_neprav"] = MakeWrong(ctx);
}

}  // namespace artgen
