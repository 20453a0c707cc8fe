/*
 * Builds the exercise screen's background and the pictures cut from it. DrawGround paints the
 * whole screen except the level arrows and badge, layer by layer from the back;
 * AddExercisePictures adds the released arrows and the level 1 badge, passes the result through
 * the JPEG encoder and decoder, and crops fixed boxes from that decoded image. The pressed arrows
 * and the level 2 and 3 badges are drawn instead over crops of the plain ground, whose places
 * there hold nothing else.
 */
#include "exercise_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "buttons.h"
#include "canvas.h"
#include "jpeg_writer.h"
#include "layout.h"
#include "lettering.h"
#include "level_controls.h"
#include "palette.h"
#include "shapes.h"
#include "word_places.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kWood{166, 112, 66};
constexpr Rgb kWoodDark{120, 76, 42};
constexpr Rgb kPanelLeft{255, 242, 204};
constexpr Rgb kPanelRight{218, 238, 252};
constexpr Rgb kRewardCream{255, 247, 228};
constexpr Rgb kGrass{130, 196, 90};
constexpr Rgb kGrassDark{96, 168, 70};
// One colour per digit button, around the colour wheel: the child can find "the
// green one" before knowing the digit.
constexpr Rgb kDigitColors[10] = {{120, 90, 60},  {230, 60, 60},  {245, 135, 30}, {225, 180, 0},  {70, 170, 70},
                                  {20, 165, 160}, {40, 120, 220}, {95, 80, 200},  {160, 70, 190}, {225, 70, 150}};

// A string sagging across the 800-pixel width, then 20 triangular flags 40 pixels apart from x =
// 12, their colours cycling through five.
void DrawBunting(cairo_t* cr) {
    const Rgb flags[] = {{235, 70, 60}, {255, 190, 40}, {80, 180, 80}, {50, 140, 230}, {170, 90, 200}};
    cairo_save(cr);
    cairo_move_to(cr, 0, 3);
    cairo_curve_to(cr, 200, 13, 600, 13, 800, 3);
    SetColor(cr, kWoodDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 20; ++i) {
        const double x = 12 + i * 40.0;
        const double t = x / 800;
        // The flags' top edges follow a parabola that is 3 at the screen's ends and about 13 in
        // the middle: x = 412 gives t = 0.515 and y ≈ 3 + 39.9 × 0.25 ≈ 12.97.
        const double y = 3 + 10 * 3 * t * (1 - t) * 1.33;
        cairo_move_to(cr, x - 11, y);
        cairo_line_to(cr, x + 11, y);
        cairo_line_to(cr, x, y + 17);
        cairo_close_path(cr);
        SetColor(cr, flags[i % 5]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The lighter hill on the right is filled first, then the darker band from the left edge over its
// foot, then the small figures on top.
void DrawMeadow(cairo_t* cr, const ArtContext& ctx) {
    cairo_save(cr);
    // Two soft hills along the bottom, well below the reward strip.
    cairo_move_to(cr, 300, 600);
    cairo_curve_to(cr, 380, 530, 520, 520, 600, 560);
    cairo_curve_to(cr, 660, 520, 760, 515, 800, 540);
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    SetColor(cr, kGrass);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 575);
    cairo_curve_to(cr, 150, 562, 300, 590, 460, 578);
    cairo_curve_to(cr, 600, 566, 700, 585, 800, 572);
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    SetColor(cr, kGrassDark);
    cairo_fill(cr);
    cairo_restore(cr);
    // Each figure is centred on its point and scaled down to fit the given size.
    ctx.emoji.DrawFitted(cr, 0x1F337, 420, 540, 30);  // tulip
    ctx.emoji.DrawFitted(cr, 0x1F33C, 520, 546, 26);  // blossom
    ctx.emoji.DrawFitted(cr, 0x1F33B, 700, 524, 34);  // sunflower
    ctx.emoji.DrawFitted(cr, 0x1F40C, 610, 566, 30);  // snail
    ctx.emoji.DrawFitted(cr, 0x1F33C, 760, 548, 24);
    ctx.emoji.DrawFitted(cr, 0x1F98B, 570, 512, 28);  // butterfly
}

void DrawCounterPanels(cairo_t* cr) {
    const Box& in = kCounterPanels;
    const double mid = in.x + in.w / 2.0;
    cairo_save(cr);
    // The dark shape is 2 pixels lower than the wood drawn over it and narrower at the sides, so
    // only a 2-pixel dark band shows, below the frame.
    RoundedRectPath(cr, in.x - 9, in.y - 8, in.w + 18, in.h + 18, 14);
    SetColor(cr, kWoodDark);
    cairo_fill(cr);
    RoundedRectPath(cr, in.x - 10, in.y - 10, in.w + 20, in.h + 18, 14);
    SetColor(cr, kWood);
    cairo_fill(cr);
    cairo_rectangle(cr, in.x, in.y, mid - in.x, in.h);
    SetColor(cr, kPanelLeft);
    cairo_fill(cr);
    cairo_rectangle(cr, mid, in.y, in.Right() - mid, in.h);
    SetColor(cr, kPanelRight);
    cairo_fill(cr);
    // A faint inner shadow under the frame's top edge gives the panels depth.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, in.y, 0, in.y + 5);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.2, 0.1, 0.18);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.2, 0.1, 0.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, in.x, in.y, in.w, 5);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The divider with the plus that joins the two groups.
    cairo_rectangle(cr, mid - 2, in.y, 4, in.h);
    SetColor(cr, kWood);
    cairo_fill(cr);
    cairo_arc(cr, mid, in.y + in.h / 2.0, 14, 0, 2 * kPi);
    SetColor(cr, {255, 150, 40});
    cairo_fill_preserve(cr);
    SetColor(cr, kWoodDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColor(cr, kWhite);
    cairo_rectangle(cr, mid - 8, in.y + in.h / 2.0 - 2.5, 16, 5);
    cairo_rectangle(cr, mid - 2.5, in.y + in.h / 2.0 - 8, 5, 16);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Each field gets a half-transparent shadow offset down and right, a one-pixel olive frame, its
// tan ground, then the darker top row and left two columns.
void DrawFields(cairo_t* cr, const OutlineFont& font) {
    cairo_save(cr);
    for (const Box& f : kFields) {
        // A soft shadow outside, the olive frame just around the field's 66 x 50.
        RoundedRectPath(cr, f.x - 1, f.y + 1, f.w + 4, f.h + 3, 3);
        SetColor(cr, {150, 110, 80}, 0.5);
        cairo_fill(cr);
        cairo_rectangle(cr, f.x - 1, f.y - 1, f.w + 2, f.h + 2);
        SetColor(cr, kFieldFrameOlive);
        cairo_fill(cr);
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        SetColor(cr, kFieldGround);
        cairo_fill(cr);
        // Inset look: the field's top and left edges lie in its own shade (the top
        // edge only one pixel deep, so the olive frame above keeps its colour).
        cairo_rectangle(cr, f.x, f.y, f.w, 1);
        cairo_rectangle(cr, f.x, f.y + 1, 2, f.h - 1);
        SetColor(cr, Mix(kFieldGround, kBlack, 0.12));
        cairo_fill(cr);
    }
    const LetteringStyle sign{kInk};
    const double cy = kFields[0].y + kFields[0].h / 2.0;
    // Each sign is centred horizontally in the gap between two fields and vertically on the first
    // field's middle.
    DrawLettering(cr, font, "+", 36, (kFields[0].Right() + 1 + kFields[1].x - 1) / 2.0, cy, sign);
    DrawLettering(cr, font, "=", 36, (kFields[1].Right() + 1 + kFields[2].x - 1) / 2.0, cy, sign);
    cairo_restore(cr);
}

void DrawKeypad(cairo_t* cr, const OutlineFont& font) {
    // The tray reaches 10 pixels beyond the outer edges of the five button columns and the two
    // rows.
    const int left = kDigitButtonX[0] - 10, top = kDigitButtonRowY[0] - 10;
    const int right = kDigitButtonX[4] + kDigitButtonWidth + 10;
    const int bottom = kDigitButtonRowY[1] + kDigitButtonHeight + 10;
    RoundedRectPath(cr, left, top, right - left, bottom - top, 12);
    SetColor(cr, Mix(kExerciseTan, kWood, 0.35));
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(kExerciseTan, kWoodDark, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // One size, fitted for "8", serves every digit, so all ten labels match.
    const double size = FitSize(font, "8", 40, 22);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Row 0 column 0 gives (0 + 0 + 1) % 10 = 1; row 1 column 4 gives (5 + 4 + 1) % 10 =
            // 0.
            const int digit = (row * 5 + col + 1) % 10;  // 1 to 5 above, 6 to 9 and 0 below
            const Box zone{kDigitButtonX[col], kDigitButtonRowY[row], kDigitButtonWidth, kDigitButtonHeight};
            // The colour is chosen by the digit, not the position, so 0 takes kDigitColors[0]
            // although it is the last button.
            DrawSquareButton(cr, zone, 8, kDigitColors[digit]);
            DrawLettering(cr, font, std::to_string(digit), size, zone.x + zone.w / 2.0, zone.y + 17,
                          LetteringStyle{kWhite, kWhite, Mix(kDigitColors[digit], kBlack, 0.6), 0, 4});
        }
    }
}

void DrawCloseButton(cairo_t* cr) {
    DrawRoundButton(cr, kCloseButton, {225, 60, 55});
    // The cross sits 1 pixel above the zone's middle, where DrawRoundButton centres the face
    // (zone.y + w / 2 - 1) when the zone is square.
    const double cx = kCloseButton.x + kCloseButton.w / 2.0, cy = kCloseButton.y + kCloseButton.h / 2.0 - 1;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    CrossPath(cr, cx, cy, 12);
    SetColor(cr, {110, 20, 20});
    cairo_set_line_width(cr, 6);
    // The 6-wide dark stroke and the 3.5-wide white one share the preserved path, leaving a dark
    // border of 1.25 pixels each side of the white.
    cairo_stroke_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawLevelCaption(cairo_t* cr, const PictureWordSet& words) {
    const WordRoom& room = kLevelRoom;
    // The level word is sized by WordSize against the room's width and height, then centred on the
    // room's centre.
    const double size =
        WordSize(*words.face, words.level, room.w, room.h, kNoLargest, kSmallestLabel, "beside the level arrows");
    DrawLettering(cr, *words.face, words.level, size, room.cx, room.cy,
                  LetteringStyle{{200, 90, 40}, kWhite, kInk, 6, 0});
}

void DrawRewardBox(cairo_t* cr) {
    const Box& s = kRewardStrip;
    cairo_save(cr);
    // A half-transparent shadow a few pixels lower, then the strip, then a cream box 3 pixels
    // beyond kRewardBox on each side.
    RoundedRectPath(cr, s.x + 3, s.y + 5, s.w - 4, s.h - 6, 18);
    SetColor(cr, {150, 110, 80}, 0.35);
    cairo_fill(cr);
    RoundedRectPath(cr, s.x + 2, s.y + 2, s.w - 6, s.h - 6, 18);
    SetColor(cr, {240, 190, 120});
    cairo_fill(cr);
    RoundedRectPath(cr, kRewardBox.x - 3, kRewardBox.y - 3, kRewardBox.w + 6, kRewardBox.h + 6, 12);
    SetColor(cr, kRewardCream);
    cairo_fill(cr);
    // A few faint stars, which show beside the narrower rewards.
    const struct {
        double x, y, r;
    } stars[] = {{372, 204, 13}, {730, 214, 10}, {386, 440, 10}, {724, 448, 13}, {550, 326, 22}};
    for (const auto& st : stars) {
        // Five-pointed stars, their inner radius 0.48 of the outer.
        StarPath(cr, st.x, st.y, st.r, st.r * 0.48, 5);
        SetColor(cr, {250, 214, 150});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Everything but the arrows and the badge, whose places stay plain ground.
Raster DrawGround(const ArtContext& ctx) {
    Canvas canvas(kScreenWidth, kScreenHeight, "Imagefonplus");
    cairo_t* cr = canvas.cr();
    // The tan covers every pixel, so the whole picture is opaque and the white ground of ToRaster
    // never shows; each layer after it covers the ones before.
    SetColor(cr, kExerciseTan);
    cairo_paint(cr);
    DrawBunting(cr);
    DrawMeadow(cr, ctx);
    DrawCounterPanels(cr);
    DrawFields(cr, ctx.lettering);
    DrawKeypad(cr, ctx.lettering);
    DrawCloseButton(cr);
    DrawLevelCaption(cr, ctx.words);
    DrawRewardBox(cr);
    // A friend who watches the answers appear beside him.
    ctx.emoji.DrawNative(cr, 0x1F989, 56, 364);
    return canvas.ToRaster();
}

// A small picture over the ground at `place`, drawn with screen coordinates.
Raster DrawOver(const Raster& ground, const Box& place, const char* name, auto draw) {
    // The canvas starts as the ground's crop at `place`; the translation lets `draw` use screen
    // coordinates, and the result is the size of `place`.
    Canvas canvas(ground.Crop(place.x, place.y, place.w, place.h), name);
    cairo_translate(canvas.cr(), -place.x, -place.y);
    draw(canvas.cr());
    return canvas.ToRaster();
}

}  // namespace

void AddExercisePictures(const ArtContext& ctx, PictureSet& set) {
    const Raster ground = DrawGround(ctx);
    Canvas full(ground, "Imagefonplus");
    // The released arrows and the level 1 badge go onto a full copy of the ground; the ground
    // itself stays without them for the DrawOver pictures.
    DrawLevelArrow(full.cr(), kLevelUp, ArrowDirection::kUp, ArrowLook::kReleased);
    DrawLevelArrow(full.cr(), kLevelDown, ArrowDirection::kDown, ArrowLook::kReleased);
    DrawLevelBadge(full.cr(), ctx.lettering, 1, kLevelBadge);
    const Raster background = full.ToRaster();
    // Encoded exactly as the catalogue stores it (the encoder is deterministic), so
    // this is the background the program decodes and paints.
    const Raster painted = DecodeJpeg(EncodeJpeg(background, JpegMode::kBaseline));

    // Crops are taken from the decoded image, so each piece carries the same JPEG artefacts as the
    // background around it.
    auto cut = [&painted](const Box& b) { return painted.Crop(b.x, b.y, b.w, b.h); };
    set["Img_zapl"] = cut(kCounterPanels);
    set["Img_foncf1"] = cut(kFields[0]);
    set["Img_foncf2"] = cut(kFields[1]);
    set["Img_fonres"] = cut(kFields[2]);
    set["f2levup"] = cut(kLevelUp);
    set["f2lev_dn"] = cut(kLevelDown);
    set["Imglev1"] = cut(kLevelBadge);
    // The pressed arrows are drawn over the ground as painted, not over the decoded image.
    set["f2lev_upup"] = DrawOver(ground, kLevelUp, "f2lev_upup", [](cairo_t* cr) {
        DrawLevelArrow(cr, kLevelUp, ArrowDirection::kUp, ArrowLook::kPressed);
    });
    set["f2lev_dndn"] = DrawOver(ground, kLevelDown, "f2lev_dndn", [](cairo_t* cr) {
        DrawLevelArrow(cr, kLevelDown, ArrowDirection::kDown, ArrowLook::kPressed);
    });
    for (int level : {2, 3}) {
        const std::string name = "Imglev" + std::to_string(level);
        // name outlives the call, so its c_str stays valid while DrawOver uses it.
        set[name] = DrawOver(ground, kLevelBadge, name.c_str(),
                             [&ctx, level](cairo_t* cr) { DrawLevelBadge(cr, ctx.lettering, level, kLevelBadge); });
    }
    // The picture stored is the one before the JPEG round trip; the catalogue's baseline encoding
    // of it gives the same bytes as the round trip above.
    set["Imagefonplus"] = background;
}

}  // namespace artgen
