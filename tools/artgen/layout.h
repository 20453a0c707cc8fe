// Where the painted parts of the two screens lie: the places of the hot zones and
// of the pictures that are drawn over a background, as the screens use them.
// The pictures draw each button exactly under its hot zone.
#pragma once

namespace artgen {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
};

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

// Main menu.
inline constexpr Box kPlusButton{455, 85, 73, 73};
inline constexpr Box kMinusButton{565, 85, 73, 73};
inline constexpr Box kPlayButton{572, 483, 35, 35};
inline constexpr Box kExitButton{662, 483, 35, 35};
inline constexpr Box kPlusMark{477, 106, 31, 33};
inline constexpr Box kMinusMark{587, 106, 31, 33};
inline constexpr Box kCaption{430, 335, 175, 58};
inline constexpr Box kMenuPanel{78, 60, 640, 479};  // the white panel, (78, 60) to (718, 539)
// Where the credit line is written, one line of the 11-pixel window font; the
// area is kept plain so that the text reads.
inline constexpr Box kCreditLine{90, 520, 500, 11};

// Exercise screen.
inline constexpr Box kCounterPanels{40, 40, 634, 114};
inline constexpr Box kFields[3] = {{39, 168, 66, 50}, {150, 168, 66, 50}, {263, 168, 66, 50}};
inline constexpr int kDigitButtonX[5] = {51, 107, 163, 219, 275};
inline constexpr int kDigitButtonRowY[2] = {245, 301};
inline constexpr int kDigitButtonWidth = 33;
inline constexpr int kDigitButtonHeight = 38;
inline constexpr Box kCloseButton{730, 38, 33, 33};
inline constexpr Box kLevelUp{37, 495, 26, 26};
inline constexpr Box kLevelDown{37, 527, 26, 26};
inline constexpr Box kLevelBadge{258, 504, 49, 37};
// The plain tan around the feedback area, wipe sample point (199, 369) included.
inline constexpr Box kFeedbackPlain{199, 369, 97, 128};
inline constexpr Box kFeedbackArea{200, 370, 96, 127};
inline constexpr Box kRewardBox{340, 168, 420, 316};
inline constexpr Box kRewardStrip{330, 158, 440, 332};

// The digit strip: twelve cells, 0 to 9, plus, equals.
inline constexpr int kDigitCellWidth = 18;
inline constexpr int kDigitCellHeight = 27;
// Where a digit lands in a field (first digit), for the previews.
inline constexpr int kFieldDigitX[3] = {50, 160, 275};
inline constexpr int kFieldDigitY = 180;

}  // namespace artgen
