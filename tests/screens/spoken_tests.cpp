// What a child who listens hears during a sum (the words handed to a screen
// reader, at the moment a sighted child sees the same), and the groups of
// pictures it steps through to count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/layout.h"
#include "exercise/spoken.h"
#include "language/applied_language.h"
#include "language/language_bundle.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::Rect;

// Adds two readers of what the backend recorded. Said returns only the announcements it has not
// returned before. Groups returns the picture groups registered for FormPlus.
class SpokenTest : public ExerciseTest {
protected:
    // The language is reset before the base teardown, so a language one test applies does not
    // carry into the next test.
    void TearDown() override {
        ApplyLanguage({});
        ExerciseTest::TearDown();
    }
    // The words said since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> words;
        const auto& all = backend.Announcements();
        // heard_ marks where the previous call stopped; the first call returns everything
        // announced since start-up.
        for (std::size_t i = heard_; i < all.size(); ++i) words.push_back(all[i].words);
        heard_ = all.size();
        return words;
    }
    const std::vector<platform::PictureGroup>& Groups() const {
        // A static empty list lets a reference be returned when FormPlus has no groups recorded.
        static const std::vector<platform::PictureGroup> none;
        const auto& all = backend.PictureGroups();
        const auto it = all.find(FormPlus->Handle());
        return it == all.end() ? none : it->second;
    }
    std::size_t heard_ = 0;
};

using Words = std::vector<std::string>;

TEST_F(SpokenTest, ASumIsToldStepByStepFromTheNewProblemToTheRewardAndTheNext) {
    // A zero-based draw of 0 gives an addend of 1, so {0, 0, 0, 0} is 1 + 1.
    Play({0, 0, 0, 0});  // 1 + 1
    EXPECT_EQ(Said(), Words{"A new sum. Count the pictures in each group."});
    // Each digit gets its verdict at once: 1 is right for the first addend, 7 is wrong for the
    // second.
    Digit(1);
    EXPECT_EQ(Said(), Words{"1: right!"});
    Digit(7);
    EXPECT_EQ(Said(), Words{"7: try again."});
    Digit(1);
    Digit(2);
    // The reward's own words come after the cue of the right sum, as its picture does.
    EXPECT_EQ(Said(), (Words{"1: right!", "2: right!", "Yes!"}));
    // The next problem's draw is queued before the background click asks for it.
    random.Push({0, 0, 0, 0});
    ClickBackground();
    EXPECT_EQ(Said(), Words{"A new sum. Count the pictures in each group."});
    Solve();
    EXPECT_EQ(Said().back(), "Great!");
}

TEST_F(SpokenTest, ADigitOfALongerNumberIsSaidAloneAndTheWholeNumberWhenItIsRight) {
    Play();
    Level = 3;
    CloseScreen();
    Play({9, 0, 0, 0});  // 10 + 1
    // Drops the new-sum words so that only the typed digits are checked.
    Said();
    TypeNumber(10);
    // The "1" of 10 is an incomplete number, said without a verdict; the full 10 gets "right!".
    EXPECT_EQ(Said(), (Words{"1", "10: right!"}));
    Digit(1);
    Digit(2);
    Digit(1);
    // 1 answers the second addend. 2 is wrong as the start of the sum 11, and the 1 after it
    // starts 11 again, so it is said alone.
    EXPECT_EQ(Said(), (Words{"1: right!", "2: try again.", "1"}));
}

TEST_F(SpokenTest, TheWordsComeAtTheMomentTheirCueStarts) {
    Play({0, 0, 0, 0});
    Digit(3);
    Digit(1);
    const auto& said = backend.Announcements();
    ASSERT_GE(said.size(), 3u);
    std::vector<std::int64_t> cues;
    for (const auto& call : backend.SoundCalls())
        if (call.kind == platform::HeadlessBackend::SoundCall::Kind::Start) cues.push_back(call.at);
    ASSERT_EQ(cues.size(), 2u);
    // The last two announcements must carry the start times of the two Start sound calls, one for
    // each digit.
    EXPECT_EQ(said[said.size() - 2].at, cues[0]);
    EXPECT_EQ(said.back().at, cues[1]);
}

TEST_F(SpokenTest, TheLevelIsSaidWithItsLargestSumWhenTheArrowsChangeIt) {
    Play();
    Said();
    Click(FormPlus, {layout::kLevelUp.left + 5, layout::kLevelUp.top + 5});
    Click(FormPlus, {layout::kLevelUp.left + 5, layout::kLevelUp.top + 5});
    Click(FormPlus, {layout::kLevelUp.left + 5, layout::kLevelUp.top + 5});
    Click(FormPlus, {layout::kLevelDown.left + 5, layout::kLevelDown.top + 5});
    // Starting from level 1, three ups give 2, 3 and then 1 again, and a down from 1 gives 3, so
    // the level wraps both ways.
    EXPECT_EQ(Said(), (Words{"Level 2: sums up to 10.", "Level 3: sums up to 20.", "Level 1: sums up to 5.",
                             "Level 3: sums up to 20."}));
}

// The groups hold one picture per counter drawn, where it is drawn, and are
// named without their number: the child counts.
TEST_F(SpokenTest, EachGroupHoldsOnePicturePerCounterWhereItIsDrawn) {
    Play();
    Level = 3;
    CloseScreen();
    // {6, 2, 0, 0} is 7 + 3: seven counters fill two rows in group A, and three fill one row in
    // group B.
    Play({6, 2, 0, 0});  // 7 + 3
    const auto& groups = Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "first group");
    EXPECT_EQ(groups[1].name, "second group");
    EXPECT_EQ(groups[0].picture_name, "picture");
    ASSERT_EQ(groups[0].pictures.size(), 7u);
    ASSERT_EQ(groups[1].pictures.size(), 3u);
    // Two rows: the first five, then two more, a little to the right.
    EXPECT_EQ(groups[0].pictures[0], Rect::FromSize(layout::kGroupALeft, layout::kTwoRowsTop, 50, 50));
    // Index 5, the sixth counter, opens the second row one step down and shifted right.
    EXPECT_EQ(groups[0].pictures[5], Rect::FromSize(layout::kGroupALeft + layout::kSecondRowShift,
                                                    layout::kTwoRowsTop + layout::kCounterStep, 50, 50));
    EXPECT_EQ(groups[1].pictures[2],
              Rect::FromSize(layout::kGroupBLeft + 2 * layout::kCounterStep, layout::kOneRowTop, 50, 50));
    // Every picture covers a counter the screen shows, not the panel's ground.
    for (const auto& group : groups)
        for (const Rect& r : group.pictures) {
            const platform::Color middle = ScreenPixel(FormPlus, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            // The pixel 8 left of group A on the single-row line is taken as the panel's ground.
            EXPECT_NE(middle, ScreenPixel(FormPlus, layout::kGroupALeft - 8, layout::kOneRowTop + 25));
        }
    // A new problem replaces them.
    Solve();
    // {0, 1, 0, 0} gives 1 + 2, so the groups shrink to one picture and two pictures.
    random.Push({0, 1, 0, 0});
    ClickBackground();
    ASSERT_EQ(Groups().size(), 2u);
    EXPECT_EQ(Groups()[0].pictures.size(), 1u);
    EXPECT_EQ(Groups()[1].pictures.size(), 2u);
}

TEST_F(SpokenTest, TheWordsAreInTheChildsLanguage) {
    ApplyLanguage(BuiltInBundle("de"));
    // The program is restarted after the language is applied, then given the applied catalogue.
    RestartProgram();
    app->SetCatalogue(AppliedMessages());
    Play({0, 0, 0, 0});
    Solve();
    const Words said = Said();
    ASSERT_FALSE(said.empty());
    const std::string_view praise = AppliedMessages().Translate(platform::NC_("reward", "Yes!"));
    // If the praise were not translated, the next check would pass without proving anything.
    EXPECT_NE(praise, "Yes!");
    EXPECT_EQ(said.back(), praise);
    EXPECT_EQ(Groups().at(0).name, std::string(AppliedMessages().Translate(platform::NC_("spoken", "first group"))));
}

// The cases cover a mark repeated, a mark with another name left alone, and a value that itself
// looks like the mark, which is not filled again.
TEST(SpokenFill, ReplacesEveryMarkOfItsNameAndNoOther) {
    struct Case {
        const char* pattern;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {{"{number}: right!", "12", "12: right!"},
                          {"¡{number}, muy bien!", "7", "¡7, muy bien!"},
                          {"{number} {number}", "3", "3 3"},
                          {"{digit}: {number}", "5", "{digit}: 5"},
                          {"no mark", "1", "no mark"},
                          {"{number}", "{number}", "{number}"}};
    for (const Case& c : cases) EXPECT_EQ(spoken::Fill(c.pattern, "number", c.value), c.filled) << c.pattern;
}

}  // namespace
}  // namespace countup_test
