#include "rewards.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "backdrops.h"
#include "canvas.h"
#include "catalogue.h"
#include "lettering.h"
#include "palette.h"
#include "word_places.h"

namespace artgen {
namespace {

struct RewardScene {
    Backdrop backdrop;
    BackdropColors colors;
    char32_t hero;
    char32_t buddy;  // a second figure beside the hero at its own size, or 0
    Rgb wordColor;   // of the praise, which picture_words.h lists in the same order
};

// In reward order: entry i is Image(i + 1); the sizes come from the catalogue.
constexpr RewardScene kScenes[20] = {
    {Backdrop::kSunburst, {{255, 206, 60}, {255, 232, 130}, {}}, 0x1F3C6, 0, {230, 60, 50}},               // trophy
    {Backdrop::kRainbow, {{120, 200, 255}, {215, 240, 255}, {120, 200, 90}}, 0x1F984, 0, {150, 60, 200}},  // unicorn
    {Backdrop::kNightSky, {{20, 30, 90}, {90, 50, 140}, {}}, 0x1F680, 0, {255, 205, 0}},                   // rocket
    {Backdrop::kConfetti, {{255, 200, 225}, {255, 240, 200}, {}}, 0x1F973, 0, {235, 70, 140}},             // party face
    {Backdrop::kSea, {{120, 205, 255}, {40, 150, 220}, {30, 120, 200}}, 0x1F42C, 0x1F433, {255, 150, 0}},
    {Backdrop::kSunburst, {{150, 90, 220}, {190, 140, 245}, {}}, 0x1F929, 0, {255, 200, 0}},           // star eyes
    {Backdrop::kBalloons, {{200, 235, 255}, {255, 245, 215}, {}}, 0x1F9F8, 0, {255, 110, 50}},         // teddy
    {Backdrop::kFireworks, {{15, 25, 70}, {60, 30, 110}, {}}, 0x1F947, 0, {255, 210, 40}},             // medal
    {Backdrop::kHills, {{130, 210, 255}, {150, 205, 80}, {100, 175, 60}}, 0x1F981, 0, {255, 130, 0}},  // lion
    {Backdrop::kCircus, {{255, 255, 255}, {240, 80, 80}, {}}, 0x1F992, 0, {30, 150, 230}},             // giraffe
    {Backdrop::kMeadow, {{150, 215, 255}, {120, 200, 90}, {}}, 0x1F43C, 0, {230, 70, 60}},             // panda
    {Backdrop::kPolkaDots, {{180, 230, 140}, {205, 242, 170}, {}}, 0x1F438, 0, {30, 140, 60}},         // frog
    {Backdrop::kSnow, {{160, 210, 250}, {225, 240, 255}, {}}, 0x1F427, 0x26C4, {40, 110, 220}},        // penguin
    {Backdrop::kSunburst, {{150, 220, 110}, {200, 240, 150}, {}}, 0x1F98B, 0x1F41D, {200, 60, 170}},
    {Backdrop::kConfetti, {{255, 235, 180}, {255, 210, 220}, {}}, 0x1F382, 0, {230, 60, 110}},  // cake
    {Backdrop::kUnderwater, {{70, 200, 220}, {20, 90, 170}, {40, 160, 90}}, 0x1F419, 0x1F420, {255, 150, 40}},
    {Backdrop::kHills, {{255, 200, 150}, {210, 170, 90}, {120, 170, 70}}, 0x1F996, 0, {60, 160, 60}},  // T-rex
    {Backdrop::kPolkaDots, {{255, 205, 225}, {255, 235, 242}, {}}, 0x1F366, 0, {220, 60, 120}},        // ice cream
    {Backdrop::kSunburst, {{255, 170, 80}, {255, 210, 140}, {}}, 0x1F436, 0x1F431, {40, 120, 220}},    // dog,
                                                                                                       // cat
    {Backdrop::kBalloons, {{255, 225, 240}, {225, 245, 255}, {}}, 0x1F430, 0, {240, 100, 40}},         // rabbit
};

struct Placement {
    double heroX, heroY;  // centre of the figures
    double wordX, wordY, wordWidth, wordHeight;
};

// Tall pictures stack figure over word, short wide ones set them side by side,
// the others put the word under the figures.
Placement PlaceFor(int w, int h, bool twoFigures) {
    if (h < 250) return {w * 0.22, h / 2.0, w * 0.69, h / 2.0, w * 0.50, 70};
    if (w < 250) return {w / 2.0, h * 0.42, w / 2.0, h * 0.82, w - 22.0, 64};
    const double figureWidth = twoFigures ? 0.9 : 0.6;
    return {w / 2.0, h * 0.36, w / 2.0, h * 0.80, std::min(w * figureWidth, w - 30.0), 68};
}

// The figure's ink box centred on (cx, cy), at whole pixels.
void DrawFigure(const ArtContext& ctx, cairo_t* cr, char32_t codepoint, double cx, double cy) {
    const EmojiGlyph& g = ctx.emoji.Glyph(codepoint);
    ctx.emoji.DrawNative(cr, codepoint, static_cast<int>(std::lround(cx - g.inkWidth / 2.0)),
                         static_cast<int>(std::lround(cy - g.inkHeight / 2.0)));
}

Raster MakeReward(const ArtContext& ctx, const RewardScene& scene, const CatalogueEntry& entry, int index) {
    const int w = entry.width, h = entry.height;
    const bool two = scene.buddy != 0;
    const Placement at = PlaceFor(w, h, two);
    Canvas canvas(w, h, entry.name);
    cairo_t* cr = canvas.cr();
    SeededRandom rng(1000u + static_cast<std::uint32_t>(index));
    DrawBackdrop(cr, ctx, scene.backdrop, scene.colors, w, h, at.heroX, at.heroY, rng);
    if (two) {
        DrawFigure(ctx, cr, scene.buddy, at.heroX + 68, at.heroY + 8);
        DrawFigure(ctx, cr, scene.hero, at.heroX - 68, at.heroY);
    } else {
        DrawFigure(ctx, cr, scene.hero, at.heroX, at.heroY);
    }
    const std::string& word = ctx.words.rewards[static_cast<std::size_t>(index)];
    const WordRoom room = RewardRoom(index, w, h);
    const double size = WordSize(*ctx.words.face, word, room.w, room.h, kNoLargest, kSmallestPraise,
                                 "reward " + std::to_string(index + 1));
    cairo_save(cr);
    cairo_translate(cr, room.cx, room.cy);
    cairo_rotate(cr, (index % 2 ? 3 : -3) * std::numbers::pi / 180);
    const double outline = std::max(8.0, size * 0.26);
    DrawLettering(cr, *ctx.words.face, word, size, 0, 0,
                  LetteringStyle{scene.wordColor, kWhite, kInk, outline * 0.62, outline});
    cairo_restore(cr);
    return canvas.ToRaster();
}

}  // namespace

WordRoom RewardRoom(int index, int width, int height) {
    const Placement at = PlaceFor(width, height, kScenes[static_cast<std::size_t>(index)].buddy != 0);
    // The outline grows with the letters (up to about 19 px at the largest), and the
    // word is tilted by 3 degrees, which lifts its ends by up to 5 % of its width.
    return {at.wordX, at.wordY, at.wordWidth, at.wordHeight - 16, 12 + at.wordWidth * 0.03};
}

void AddRewards(const ArtContext& ctx, PictureSet& set) {
    for (int i = 0; i < 20; ++i) {
        const CatalogueEntry& entry = kCatalogue[24 + static_cast<std::size_t>(i)];
        set[entry.name] = MakeReward(ctx, kScenes[i], entry, i);
    }
}

}  // namespace artgen
