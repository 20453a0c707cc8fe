// What the exercise says to a child who listens rather than looks: a screen
// reader reads these in the page, as each thing happens on the screen. The
// child still counts: nothing here says how many pictures a group holds.
#pragma once

#include "platform/catalogue.h"

namespace spoken {

// TRANSLATORS: Said by a screen reader when a new sum appears. The child then
// counts the pictures of the two groups, one by one: do not name a number.
inline constexpr platform::Text kNewSum = platform::NC_("spoken", "A new sum. Count the pictures in each group.");
// TRANSLATORS: The name a screen reader gives the group of pictures on the
// left, which the child counts first. Lower case, as a name is read.
inline constexpr platform::Text kFirstGroup = platform::NC_("spoken", "first group");
// TRANSLATORS: The name a screen reader gives the group of pictures on the
// right. Lower case, as a name is read.
inline constexpr platform::Text kSecondGroup = platform::NC_("spoken", "second group");
// TRANSLATORS: What a screen reader says for each small picture of a group; the
// child counts by stepping from one picture to the next. One word, with no
// number in it ("one picture" would give the count away). Lower case.
inline constexpr platform::Text kPicture = platform::NC_("spoken", "picture");
// TRANSLATORS: Said when the digit just typed finishes a number and it is right
// (the same moment as the happy sound): praise for a right answer, not "OK".
// {number} is that number in digits, as 7 or 12. Keep {number} as it is.
inline constexpr platform::Text kRight = platform::NC_("spoken", "{number}: right!");
// TRANSLATORS: Said when the digit just typed is wrong (the same moment as the
// "try again" sound); the child types again. {digit} is the digit typed, 0 to 9.
// Kind, never scolding. Keep {digit} as it is.
inline constexpr platform::Text kTryAgain = platform::NC_("spoken", "{digit}: try again.");
// TRANSLATORS: Said when the level changes with the arrows. {level} is 1, 2 or
// 3; {limit} is the largest sum of that level: 5, 10 or 20. It must read right
// for all three: where your language would put an ending on the number or
// make a word agree with it, choose a wording that needs none. Use your
// catalogue's word for "Level". Keep {level} and {limit} as they are.
inline constexpr platform::Text kLevel = platform::NC_("spoken", "Level {level}: sums up to {limit}.");

}  // namespace spoken
