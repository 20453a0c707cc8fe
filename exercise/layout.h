// Where things stand on the 800 x 600 exercise screen. The background picture
// paints every button and field at exactly these places: the generator draws
// them from this file, and the art tests check the pictures against it.
#pragma once

#include "platform/geometry.h"

namespace layout {

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// Hot zones over the buttons painted in the background.
inline constexpr platform::Rect kClose = platform::Rect::FromSize(730, 38, 33, 33);
inline constexpr platform::Rect kLevelUp = platform::Rect::FromSize(37, 495, 26, 26);
inline constexpr platform::Rect kLevelDown = platform::Rect::FromSize(37, 527, 26, 26);
inline constexpr int kDigitWidth = 33;
inline constexpr int kDigitHeight = 38;
inline constexpr int kDigitColumns[5] = {51, 107, 163, 219, 275};
inline constexpr int kDigitUpperRow = 245;  // 1 to 5
inline constexpr int kDigitLowerRow = 301;  // 6 to 9, then 0

// The button of digit d: 1 to 5 on the upper row, 6 to 9 and then 0 below.
constexpr platform::Rect DigitButton(int d) {
    const int slot = (d + 9) % 10;
    return platform::Rect::FromSize(kDigitColumns[slot % 5], slot < 5 ? kDigitUpperRow : kDigitLowerRow, kDigitWidth,
                                    kDigitHeight);
}
static_assert(DigitButton(1).left == 51 && DigitButton(0).left == 275 && DigitButton(0).top == kDigitLowerRow);

// The level badge and the picture holder that measures a reward.
inline constexpr platform::Point kBadgeAt{258, 504};
inline constexpr platform::Point kImageHolderAt{104, 120};

// Wiping a problem: the inside of both counter panels and the three empty fields.
inline constexpr platform::Point kPanelsAt{40, 40};
inline constexpr platform::Point kFirstFieldAt{39, 168};
inline constexpr platform::Point kSecondFieldAt{150, 168};
inline constexpr platform::Point kSumFieldAt{263, 168};

// The strip around the reward box, kept from the background so a reward can be
// wiped with one draw instead of repainting the whole screen.
inline constexpr platform::Rect kStrip{330, 158, 770, 490};

// Counters: group A from x 60, group B from x 390; five to a row, 55 apart; a
// second row 55 lower and 5 to the right, so the rows do not look like a grid.
inline constexpr int kCounterSize = 50;
inline constexpr int kCountersPerRow = 5;
inline constexpr int kCounterStep = 55;
inline constexpr int kGroupALeft = 60;
inline constexpr int kGroupBLeft = 390;
inline constexpr int kOneRowTop = 70;  // one row sits in the middle of the panel
inline constexpr int kTwoRowsTop = 45;
inline constexpr int kSecondRowShift = 5;

// Digits typed into the fields: 18 x 27 glyphs, 23 apart, their tops at y 180.
inline constexpr int kGlyphWidth = 18;
inline constexpr int kGlyphHeight = 27;
inline constexpr int kGlyphAdvance = 23;
inline constexpr int kGlyphTop = 180;
inline constexpr int kFieldLeft[3] = {50, 160, 275};  // first addend, second addend, sum

// Feedback pictures cover this area exactly; the pixel up and to the left of it
// only ever shows the background, so its colour is what the area is wiped to.
inline constexpr platform::Rect kFeedbackArea{200, 370, 296, 497};
inline constexpr platform::Point kWipeSample{199, 369};

// Rewards are centred in this box.
inline constexpr platform::Rect kRewardBox = platform::Rect::FromSize(340, 168, 420, 316);

static_assert(kFeedbackArea.Width() == 96 && kFeedbackArea.Height() == 127);
static_assert(kStrip.Width() == 440 && kStrip.Height() == 332);
static_assert(kStrip.Intersect(kRewardBox) == kRewardBox, "the strip must hold the whole reward box");

}  // namespace layout
