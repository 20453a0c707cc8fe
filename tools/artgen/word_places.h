// Where the words are painted, the same for every language: each word's ink lies
// in its room, and its outline and tilt within the room's margin. A language's
// patches cover these places, so the rooms also say which parts of a picture may
// differ between languages; a word that strays outside stops the build.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "layout.h"

namespace artgen {

struct WordRoom {
    double cx = 0, cy = 0;  // the middle of the word's ink
    double w = 0, h = 0;    // the most ink the word may have
    double margin = 0;      // how far outline and tilt reach beyond the ink
    // The pixels the word may touch, within a picture of `width` x `height`.
    Box Reach(int width, int height) const {
        const int left = std::max(0, static_cast<int>(cx - w / 2 - margin));
        const int top = std::max(0, static_cast<int>(cy - h / 2 - margin));
        const int right = std::min(width, static_cast<int>(cx + w / 2 + margin + 1));
        const int bottom = std::min(height, static_cast<int>(cy + h / 2 + margin + 1));
        return {left, top, right - left, bottom - top};
    }
};

// Main menu: the rabbit's speech bubble, and the labels above Play and Exit, which
// must stay clear of each other and inside the white panel.
inline constexpr Box kSpeechBubble{372, 404, 168, 50};
inline constexpr WordRoom kBubbleRoom{kSpeechBubble.x + kSpeechBubble.w / 2.0, kSpeechBubble.y + kSpeechBubble.h / 2.0,
                                      kSpeechBubble.w - 30.0, 24, 3};
inline constexpr double kLabelLift = 14;  // from the button's top to the label's middle
inline constexpr WordRoom kPlayRoom{kPlayButton.x + kPlayButton.w / 2.0, kPlayButton.y - kLabelLift, 68, 23, 1.5};
inline constexpr WordRoom kExitRoom{kExitButton.x + kExitButton.w / 2.0, kExitButton.y - kLabelLift, 68, 23, 1.5};
static_assert(kPlayRoom.cy + kPlayRoom.h / 2 + kPlayRoom.margin < kPlayButton.y, "the label reaches into its button");
static_assert(kPlayRoom.cx + kPlayRoom.w / 2 < kExitRoom.cx - kExitRoom.w / 2, "the two labels overlap");
static_assert(kExitRoom.cx + kExitRoom.w / 2 < kMenuPanel.Right() - 1, "the Exit label leaves the panel");
// The operation captions (in the caption's own picture): right of the sign's disc.
inline constexpr WordRoom kCaptionRoom{107, 26.5, 110, 30, 4};
// Exercise screen: between the level arrows and the badge.
inline constexpr double kLevelLeft = kLevelUp.Right() + 12;
inline constexpr double kLevelRight = kLevelBadge.x - 10;
inline constexpr WordRoom kLevelRoom{(kLevelLeft + kLevelRight) / 2, kLevelUp.y + 29.0, kLevelRight - kLevelLeft - 30,
                                     28, 5};

// The word's room on reward `index` (0 to 19), a picture of `width` x `height`.
WordRoom RewardRoom(int index, int width, int height);

// A place of a picture that may differ between languages: all of one word's reach.
struct WordPlace {
    std::string picture;
    Box reach;
};
// Every word's place in every picture that carries words, in catalogue order.
std::vector<WordPlace> WordPlaces();

}  // namespace artgen
