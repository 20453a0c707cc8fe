/*
 * Draws the main menu's background and its two operation captions with cairo, returning them as
 * rasters. AddMenuBackground paints, each over the last, the sky and frame, the title, the
 * counting board, the animals, the speech bubble and the buttons. It then pastes the dim mode
 * marks and the addition caption taken from the set, so those must already be in it under their
 * names. Every word comes from the context's word set and its face, sized by WordSize, which
 * throws rather than shrink below kSmallestLabel.
 */
#include "menu_art.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "buttons.h"
#include "canvas.h"
#include "layout.h"
#include "lettering.h"
#include "palette.h"
#include "shapes.h"
#include "word_places.h"

namespace artgen {
namespace {

// The operation buttons and captions share a colour per operation, so that the
// caption visibly belongs to the lit button.
constexpr Rgb kAdditionBlue{40, 110, 215};
constexpr Rgb kSubtractionPurple{140, 60, 190};
constexpr Rgb kSkyTop{96, 181, 245};
constexpr Rgb kSkyBottom{186, 232, 255};
constexpr Rgb kFrameOrange{255, 160, 30};
constexpr Rgb kPlayGreen{60, 180, 75};
constexpr Rgb kExitRed{225, 60, 55};

// Cycled by letter index; with seven colours and the seven letters of the title, each letter gets
// its own.
constexpr Rgb kTitleColors[] = {{235, 64, 52},  {255, 145, 0},  {245, 190, 0}, {67, 170, 70},
                                {33, 140, 235}, {150, 60, 190}, {230, 45, 120}};

void DrawTitle(cairo_t* cr, const OutlineFont& font) {
    const std::string title = "countup";
    constexpr double kSize = 76;
    constexpr double kLeft = 102;
    constexpr double kBaseline = 146;
    const double pi = std::numbers::pi;
    // Each letter in its own colour, bobbing a little, like letters on a toy.
    for (std::size_t i = 0; i < title.size(); ++i) {
        const std::string letter = title.substr(i, 1);
        // Each letter sits at the advance of the text before it, spread 4 percent wider than the
        // font sets it. The letters are drawn one by one so each can turn about its own centre.
        const double x = kLeft + font.Advance(title.substr(0, i), kSize) * 1.04;
        // The bob stays between -5 and 5 pixels and varies unevenly from letter to letter; for i =
        // 1 it is 5 * sin(1.9), about 4.7 pixels down.
        const double bob = 5 * std::sin(i * 1.9);
        const InkBox ink = font.Ink(letter, kSize);
        const double cx = x + (ink.left + ink.right) / 2;
        // cy is the letter's ink centre at its place, so after the translation DrawLettering
        // centres on (0, 0) and the rotation turns the letter about its middle.
        const double cy = kBaseline + bob + (ink.top + ink.bottom) / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Letters alternate by 4 degrees: odd indices turn clockwise on screen, even ones
        // counter-clockwise.
        cairo_rotate(cr, (i % 2 ? 1 : -1) * 4 * pi / 180);
        DrawLettering(cr, font, letter, kSize, 0, 0,
                      LetteringStyle{kTitleColors[i % std::size(kTitleColors)], kWhite, kInk, 9, 15});
        cairo_restore(cr);
    }
}

// A little board that shows what the program is about: two apples and one apple make three.
void DrawCountingBoard(cairo_t* cr, const ArtContext& ctx) {
    constexpr Box kBoard{104, 192, 304, 118};
    constexpr char32_t kApple = 0x1F34E;
    cairo_save(cr);
    // The wooden edge is the board grown by 8 pixels on every side with a larger radius, painted
    // first so the green face covers all of it but the rim.
    RoundedRectPath(cr, kBoard.x - 8, kBoard.y - 8, kBoard.w + 16, kBoard.h + 16, 14);
    SetColor(cr, {176, 116, 62});
    cairo_fill(cr);
    RoundedRectPath(cr, kBoard.x, kBoard.y, kBoard.w, kBoard.h, 6);
    SetColor(cr, {46, 110, 76});
    cairo_fill(cr);
    const double cy = kBoard.y + kBoard.h / 2.0;
    // Only a fill is given; rim and outline widths default to 0, so the chalk signs get no stroke.
    const LetteringStyle chalk{{250, 250, 240}};
    ctx.emoji.DrawFitted(cr, kApple, kBoard.x + 34, cy, 44);
    ctx.emoji.DrawFitted(cr, kApple, kBoard.x + 82, cy, 44);
    DrawLettering(cr, ctx.lettering, "+", 40, kBoard.x + 124, cy, chalk);
    ctx.emoji.DrawFitted(cr, kApple, kBoard.x + 166, cy, 44);
    DrawLettering(cr, ctx.lettering, "=", 40, kBoard.x + 210, cy, chalk);
    DrawLettering(cr, ctx.lettering, "3", 56, kBoard.x + 258, cy, LetteringStyle{kSignYellow});
    cairo_restore(cr);
}

// The rabbit invites the child to start.
void DrawSpeechBubble(cairo_t* cr, const PictureWordSet& words) {
    constexpr Box kBubble = kSpeechBubble;
    cairo_save(cr);
    RoundedRectPath(cr, kBubble.x, kBubble.y, kBubble.w, kBubble.h, 22);
    // The tail is a second closed sub-path on the same path as the bubble, so one fill and one
    // stroke cover both.
    cairo_move_to(cr, kBubble.x + 14, kBubble.y + 30);
    cairo_line_to(cr, kBubble.x - 18, kBubble.y + 52);
    cairo_line_to(cr, kBubble.x + 30, kBubble.y + 42);
    cairo_close_path(cr);
    // The even-odd rule would leave the overlap of tail and bubble empty; the winding rule is set
    // instead.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, {255, 246, 200});
    cairo_fill_preserve(cr);
    SetColor(cr, {230, 170, 40});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The stroke also drew the tail's edges across the inside of the bubble. This second fill,
    // inset 1.5 pixels and so clear of the 1.25 pixels the 2.5-pixel stroke reaches inward, paints
    // over those lines and keeps the bubble's rim whole.
    RoundedRectPath(cr, kBubble.x + 1.5, kBubble.y + 1.5, kBubble.w - 3, kBubble.h - 3, 21);
    SetColor(cr, {255, 246, 200});
    cairo_fill(cr);
    const WordRoom& room = kBubbleRoom;
    // With kNoLargest only the room limits the size, so the bubble's words grow as large as they
    // fit.
    const double size =
        WordSize(*words.face, words.letsCount, room.w, room.h, kNoLargest, kSmallestLabel, "the speech bubble");
    DrawLettering(cr, *words.face, words.letsCount, size, room.cx, room.cy, LetteringStyle{{200, 80, 30}});
    cairo_restore(cr);
}

void DrawSkyAndFrame(cairo_t* cr, const ArtContext& ctx) {
    const double pi = std::numbers::pi;
    FillVertical(cr, 0, kSkyTop, kScreenHeight, kSkyBottom);
    // A fixed seed gives the stars the same tilts on every run, which keeps the output bytes
    // repeatable.
    SeededRandom rng(20240601);
    // Stars and balloons in the margin around the panel.
    const struct {
        double x, y, size;
        Rgb fill;
    } stars[] = {
        {36, 40, 14, {255, 225, 60}},    {760, 32, 12, {255, 255, 255}}, {24, 300, 10, {255, 255, 255}},
        {772, 330, 14, {255, 225, 60}},  {40, 570, 12, {255, 225, 60}},  {400, 26, 11, {255, 255, 255}},
        {250, 574, 10, {255, 255, 255}}, {560, 576, 12, {255, 225, 60}}, {768, 560, 10, {255, 255, 255}},
        {180, 22, 9, {255, 225, 60}},    {620, 22, 9, {255, 225, 60}},
    };
    // Each star takes its tilt from the generator as the loop reaches it, so the tilts follow the
    // order of this table.
    for (const auto& s : stars) DrawStar(cr, s.x, s.y, s.size, s.fill, {230, 150, 30}, rng.Range(-0.3, 0.3));
    ctx.emoji.DrawFitted(cr, 0x1F388, 38, 165, 62);  // balloon
    ctx.emoji.DrawFitted(cr, 0x1F388, 762, 200, 58);
    ctx.emoji.DrawFitted(cr, 0x1F31F, 36, 450, 46);   // glowing star
    ctx.emoji.DrawFitted(cr, 0x1F308, 760, 440, 54);  // rainbow

    // The frame: a shadow, an orange band with a row of light bulbs, then the white panel.
    RoundedRectPath(cr, kMenuPanel.x - 4, kMenuPanel.y + 2, kMenuPanel.w + 16, kMenuPanel.h + 16, 30);
    SetColor(cr, {0, 40, 90}, 0.22);
    cairo_fill(cr);
    RoundedRectPath(cr, kMenuPanel.x - 10, kMenuPanel.y - 10, kMenuPanel.w + 20, kMenuPanel.h + 20, 30);
    SetColor(cr, kFrameOrange);
    cairo_fill(cr);
    const Rgb bulbs[] = {{255, 255, 255}, {255, 236, 120}};
    // n is never reset, so the colours alternate along the top and bottom rows and keep
    // alternating down the sides. A top bulb and the bottom bulb below it share a colour.
    int n = 0;
    // Bulbs sit every 24 pixels, 5 pixels outside the panel edge, which is the middle of the
    // 10-pixel band.
    for (double x = kMenuPanel.x + 8; x < kMenuPanel.Right() - 4; x += 24, ++n) {
        for (double y : {kMenuPanel.y - 5.0, kMenuPanel.Bottom() + 5.0}) {
            cairo_arc(cr, x, y, 2.6, 0, 2 * pi);
            SetColor(cr, bulbs[n % 2]);
            cairo_fill(cr);
        }
    }
    for (double y = kMenuPanel.y + 14; y < kMenuPanel.Bottom() - 6; y += 24, ++n) {
        for (double x : {kMenuPanel.x - 5.0, kMenuPanel.Right() + 5.0}) {
            cairo_arc(cr, x, y, 2.6, 0, 2 * pi);
            SetColor(cr, bulbs[n % 2]);
            cairo_fill(cr);
        }
    }
    // The white panel comes last and covers the band's inner part up to its own rounded edge.
    RoundedRectPath(cr, kMenuPanel.x, kMenuPanel.y, kMenuPanel.w, kMenuPanel.h, 22);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

// A white stroke with a dark edge, so the sign reads on its bright button.
void StrokeWhiteOverDark(cairo_t* cr, Rgb dark) {
    // The dark stroke is 6.5 wide and the white one 4, so 1.25 pixels of dark edge show on each
    // side of the white.
    SetColor(cr, dark);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke_preserve(cr);
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawPlayAndExit(cairo_t* cr, const PictureWordSet& words) {
    DrawRoundButton(cr, kPlayButton, kPlayGreen);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double pcx = kPlayButton.x + kPlayButton.w / 2.0, pcy = kPlayButton.y + kPlayButton.h / 2.0 - 1;
    TickPath(cr, pcx, pcy + 1, 20);
    StrokeWhiteOverDark(cr, {20, 90, 30});
    cairo_restore(cr);

    DrawRoundButton(cr, kExitButton, kExitRed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double ecx = kExitButton.x + kExitButton.w / 2.0, ecy = kExitButton.y + kExitButton.h / 2.0 - 1;
    CrossPath(cr, ecx, ecy, 13);
    StrokeWhiteOverDark(cr, {110, 20, 20});
    cairo_restore(cr);

    // The labels are as large as the sign they name allows, a word too long gets smaller.
    constexpr double kLabelSize = 22;
    // The tuples hold pointers, so each pass reads its word and room in place and sizes them
    // against the shared 22-pixel cap.
    for (const auto& [word, room, color] : {std::tuple{&words.play, &kPlayRoom, Rgb{40, 140, 50}},
                                            std::tuple{&words.exit, &kExitRoom, Rgb{200, 50, 45}}}) {
        const double size =
            WordSize(*words.face, *word, room->w, room->h, kLabelSize, kSmallestLabel, "the label of its button");
        DrawLettering(cr, *words.face, *word, size, room->cx, room->cy, LetteringStyle{color});
    }
}

}  // namespace

Raster MakeCaption(const ArtContext& ctx, Operation op) {
    const bool add = op == Operation::kAddition;
    Canvas canvas(kCaption.w, kCaption.h, add ? "Imageplus" : "Imageminus");
    cairo_t* cr = canvas.cr();
    SetColor(cr, kWhite);  // the menu panel's white around the plate
    cairo_paint(cr);
    const Rgb plate = add ? kAdditionBlue : kSubtractionPurple;
    // The darker plate ends at h - 2.5 and the face at h - 6.5, so 4 pixels of shadow show below
    // the face.
    RoundedRectPath(cr, 2.5, 4.5, kCaption.w - 5, kCaption.h - 7, 16);
    SetColor(cr, Mix(plate, kBlack, 0.35));
    cairo_fill(cr);
    RoundedRectPath(cr, 2.5, 2.5, kCaption.w - 5, kCaption.h - 9, 16);
    SetColor(cr, plate);
    cairo_fill(cr);
    // The sign of the operation in a yellow disc, as on its lit button.
    const double pi = std::numbers::pi;
    cairo_arc(cr, 28, 26.5, 17, 0, 2 * pi);
    SetColor(cr, kSignYellow);
    cairo_fill(cr);
    // The bars are cut in the plate colour. The horizontal bar spans x 18 to 38 and y 23.5 to
    // 29.5, and for addition the upright spans x 25 to 31 and y 16.5 to 36.5. Both are centred on
    // the disc at (28, 26.5).
    cairo_set_source_rgb(cr, plate.r / 255.0, plate.g / 255.0, plate.b / 255.0);
    cairo_rectangle(cr, 18, 23.5, 20, 6);
    if (add) cairo_rectangle(cr, 25, 16.5, 6, 20);
    // Both rectangles share one path and are filled once, so their crossing gets no double paint.
    cairo_fill(cr);
    const std::string& word = add ? ctx.words.adding : ctx.words.takeAway;
    const WordRoom& room = kCaptionRoom;
    const double size = WordSize(*ctx.words.face, word, room.w, room.h, kNoLargest, kSmallestLabel, "its caption");
    DrawLettering(cr, *ctx.words.face, word, size, room.cx, room.cy,
                  LetteringStyle{kWhite, kWhite, Mix(plate, kBlack, 0.55), 0, 5});
    return canvas.ToRaster();
}

void AddMenuBackground(const ArtContext& ctx, PictureSet& set) {
    Canvas canvas(kScreenWidth, kScreenHeight, "Imgmain");
    cairo_t* cr = canvas.cr();
    DrawSkyAndFrame(cr, ctx);
    DrawTitle(cr, ctx.lettering);
    DrawCountingBoard(cr, ctx);
    // Two friends to count with, at the font's own size.
    ctx.emoji.DrawNative(cr, 0x1F43B, 112, 372);  // bear
    ctx.emoji.DrawNative(cr, 0x1F430, 262, 366);  // rabbit
    ctx.emoji.DrawNative(cr, 0x1F989, 466, 182);  // owl
    DrawSpeechBubble(cr, ctx.words);
    DrawSquareButton(cr, kPlusButton, 16, kAdditionBlue);
    DrawSquareButton(cr, kMinusButton, 16, kSubtractionPurple);
    DrawPlayAndExit(cr, ctx.words);
    Raster menu = canvas.ToRaster();
    // Exactly what DrawModeMarks draws for the addition mode, minus the lit mark:
    // both dim marks keyed over their buttons and the addition caption.
    menu.PasteKeyed(set.at("Imagepldn"), kPlusMark.x, kPlusMark.y);
    menu.PasteKeyed(set.at("Imagemindn"), kMinusMark.x, kMinusMark.y);
    menu.Paste(set.at("Imageplus"), kCaption.x, kCaption.y);
    set["Imgmain"] = std::move(menu);
}

}  // namespace artgen
