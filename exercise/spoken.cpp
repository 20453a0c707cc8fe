/*
 * Speaks the exercise's events to a screen reader. Each call translates a catalogue text, fills in
 * its placeholders and announces it through the application's backend. NewSum also hands the
 * backend one rectangle per counter, placed with the same CounterOffset as the drawing, so the
 * rectangles sit over the counters on the screen.
 */
#include "exercise/spoken.h"

#include <vector>

#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "exercise/spoken_words.h"
#include "platform/application.h"
#include "tools/artgen/picture_words.h"

namespace spoken {

namespace {

platform::Application& App() { return FormPlus->App(); }

std::string Say(const platform::Text& text) { return std::string(App().Texts().Translate(text)); }

void Announce(const std::string& words) { App().GetBackend().Announce(words); }

// Each rectangle is counter-sized at its drawn place, so a group with a count of zero has no
// pictures.
platform::PictureGroup GroupOf(const platform::Text& name, int count, int left, int top) {
    platform::PictureGroup group{Say(name), Say(kPicture), {}};
    for (int k = 1; k <= count; ++k) {
        const platform::Point at = CounterOffset(k);
        group.pictures.push_back(
            platform::Rect::FromSize(left + at.x, top + at.y, layout::kCounterSize, layout::kCounterSize));
    }
    return group;
}

}  // namespace

std::string Fill(std::string pattern, const std::string& name, const std::string& value) {
    const std::string mark = "{" + name + "}";
    // The search resumes after the inserted value, so a value that holds the mark is not replaced
    // again and the loop always ends; Fill("{n}: {n}", "n", "7") gives "7: 7".
    for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size()))
        pattern.replace(at, mark.size(), value);
    return pattern;
}

void NewSum() {
    // The groups are named, never counted: a screen reader steps through their
    // pictures one by one, as a finger does on the screen.
    App().GetBackend().ShowPictureGroups(FormPlus->Handle(),
                                         {GroupOf(kFirstGroup, OperandA, layout::kGroupALeft, RowTopA),
                                          GroupOf(kSecondGroup, OperandB, layout::kGroupBLeft, RowTopB)});
    Announce(Say(kNewSum));
}

void RightDigit(char digit) { Announce(std::string(1, digit)); }

void RightNumber(int number) { Announce(Fill(Say(kRight), "number", std::to_string(number))); }

void WrongDigit(char digit) { Announce(Fill(Say(kTryAgain), "digit", std::string(1, digit))); }

void Reward(int reward) {
    // A reward number outside the word table says nothing.
    if (reward < 1 || reward > static_cast<int>(artgen::kRewardWords.size())) return;
    const artgen::PictureWord& word = artgen::kRewardWords[static_cast<std::size_t>(reward - 1)];
    Announce(Say(platform::Text{word.context, word.english}));
}

void LevelChanged(int level) {
    // These are the largest sums of levels 1 to 3, indexed from kFirstLevel; a level outside that
    // range says nothing.
    static constexpr int kLimits[] = {5, 10, 20};
    if (level < kFirstLevel || level > kLastLevel) return;
    Announce(
        Fill(Fill(Say(kLevel), "level", std::to_string(level)), "limit", std::to_string(kLimits[level - kFirstLevel])));
}

}  // namespace spoken
