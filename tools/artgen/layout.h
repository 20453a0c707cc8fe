// Where the painted parts of the two screens lie, as the generator measures
// them. The places come from the program's own layout (menu/menu_layout.h,
// exercise/layout.h), so a button cannot move without its hot zone; only the
// sizes of pictures that the program takes from the pictures themselves are
// the generator's own.
#pragma once

#include "exercise/layout.h"
#include "menu/menu_layout.h"
#include "platform/geometry.h"

namespace artgen {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
};

constexpr Box BoxOf(const platform::Rect& r) { return Box{r.left, r.top, r.Width(), r.Height()}; }
constexpr Box BoxAt(platform::Point at, int w, int h) { return Box{at.x, at.y, w, h}; }

inline constexpr int kScreenWidth = layout::kScreenWidth;
inline constexpr int kScreenHeight = layout::kScreenHeight;
static_assert(menu_layout::kMenuWidth == kScreenWidth && menu_layout::kMenuHeight == kScreenHeight);

// Main menu.
inline constexpr Box kPlusButton = BoxOf(menu_layout::kPlus);
inline constexpr Box kMinusButton = BoxOf(menu_layout::kMinus);
inline constexpr Box kPlayButton = BoxOf(menu_layout::kPlay);
inline constexpr Box kExitButton = BoxOf(menu_layout::kExit);
inline constexpr Box kPlusMark = BoxAt(menu_layout::kPlusMarkAt, 31, 33);
inline constexpr Box kMinusMark = BoxAt(menu_layout::kMinusMarkAt, 31, 33);
inline constexpr Box kCaption = BoxAt(menu_layout::kCaptionAt, 175, 58);
inline constexpr Box kMenuPanel = BoxOf(menu_layout::kWhitePanel);
// Where the credit line is written, one line of the 11-pixel window font; the
// area is kept plain so that the text reads.
inline constexpr Box kCreditLine = BoxAt(menu_layout::kCreditAt, 500, 11);

// Exercise screen.
inline constexpr Box kCounterPanels = BoxAt(layout::kPanelsAt, 634, 114);
inline constexpr Box kFields[3] = {BoxAt(layout::kFirstFieldAt, 66, 50), BoxAt(layout::kSecondFieldAt, 66, 50),
                                   BoxAt(layout::kSumFieldAt, 66, 50)};
inline constexpr const int (&kDigitButtonX)[5] = layout::kDigitColumns;
inline constexpr int kDigitButtonRowY[2] = {layout::kDigitUpperRow, layout::kDigitLowerRow};
inline constexpr int kDigitButtonWidth = layout::kDigitWidth;
inline constexpr int kDigitButtonHeight = layout::kDigitHeight;
inline constexpr Box kCloseButton = BoxOf(layout::kClose);
inline constexpr Box kLevelUp = BoxOf(layout::kLevelUp);
inline constexpr Box kLevelDown = BoxOf(layout::kLevelDown);
inline constexpr Box kLevelBadge = BoxAt(layout::kBadgeAt, 49, 37);
// The plain tan around the feedback area, the wipe sample point included.
inline constexpr Box kFeedbackPlain = BoxAt(layout::kWipeSample, layout::kFeedbackArea.right - layout::kWipeSample.x,
                                            layout::kFeedbackArea.bottom - layout::kWipeSample.y);
inline constexpr Box kFeedbackArea = BoxOf(layout::kFeedbackArea);
inline constexpr Box kRewardBox = BoxOf(layout::kRewardBox);
inline constexpr Box kRewardStrip = BoxOf(layout::kStrip);

// The digit strip: twelve cells, 0 to 9, plus, equals.
inline constexpr int kDigitCellWidth = layout::kGlyphWidth;
inline constexpr int kDigitCellHeight = layout::kGlyphHeight;
// Where a digit lands in a field (first digit), for the previews.
inline constexpr const int (&kFieldDigitX)[3] = layout::kFieldLeft;
inline constexpr int kFieldDigitY = layout::kGlyphTop;
inline constexpr int kFieldDigitAdvance = layout::kGlyphAdvance;

}  // namespace artgen
