// What the exercise tells a child who listens rather than looks, at the moments
// a sighted child sees it happen: the screen's routines call these beside their
// drawing, and the backend hands the words to a screen reader (a page's live
// region). A backend without one says nothing.
#pragma once

#include <string>

namespace spoken {

// A new problem is on the screen: says so, and shows its two groups of
// pictures for counting one by one.
void NewSum();
// A right digit that leaves its number unfinished.
void RightDigit(char digit);
// The digit that finishes its number, `number`, which is right.
void RightNumber(int number);
// A wrong digit, said as the "try again" cue plays.
void WrongDigit(char digit);
// The praise of reward `reward` (1 to 20), as its picture shows it.
void Reward(int reward);
// The level the arrows have just set.
void LevelChanged(int level);

// `pattern` with every "{name}" replaced by `value`.
std::string Fill(std::string pattern, const std::string& name, const std::string& value);

}  // namespace spoken
