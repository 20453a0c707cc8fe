// Answer entry: digits typed on the keypad, checked against the field that is
// expected now, drawn where they belong.
#include <gtest/gtest.h>

#include "assets/Unitimage.h"
#include "exercise/layout.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::Point;
using platform::Rect;

const Rect kFields{39, 168, 329, 218};

// Digit d's glyph keyed onto `below` with its top-left corner at `at`: the strip's
// pixels where the cell is not blue, `below` where it is.
platform::Bitmap GlyphOver(const platform::Bitmap& below, int d, Point at) {
    platform::Bitmap out = below;
    const platform::Bitmap& strip = FormImage->Img_cfr.Pixels();
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 18; ++x) {
            const platform::Color c = strip.Pixel(18 * d + x, y);
            if (c != platform::kBlue) out.SetPixel(at.x + x, at.y + y, c);
        }
    return out;
}

struct Glyph {
    int digit;
    Point at;
};

struct EntryCase {
    const char* name;
    int level;
    std::vector<int> draws;  // the problem's four draws
    std::vector<int> typed;
    int stage, digit_pos;
    int right_cues, wrong_cues;
    std::vector<Glyph> glyphs;
};

class EntryTest : public ExerciseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, TypedDigitsAreCheckedAndDrawnInTheirField) {
    const EntryCase& c = GetParam();
    Play();
    const int ups = (c.level + 2) % 3;  // from level 1 to c.level
    for (int i = 0; i < ups; ++i) Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Solve();
    for (int d : c.draws) random.Push({d});
    ClickBackground();
    const platform::Bitmap empty = Screen(FormPlus);
    const int right_before = RightCues();

    for (int d : c.typed) Digit(d);

    EXPECT_EQ(Stage, c.stage);
    EXPECT_EQ(DigitPos, c.digit_pos);
    EXPECT_EQ(RightCues() - right_before, c.right_cues);
    EXPECT_EQ(WrongCues(), c.wrong_cues);
    platform::Bitmap expected = empty;
    for (const Glyph& g : c.glyphs) expected = GlyphOver(expected, g.digit, g.at);
    EXPECT_TRUE(SameIn(Screen(FormPlus), expected, kFields));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EntryTest,
    ::testing::Values(
        EntryCase{
            "TwoPlusOne", 1, {1, 0, 0, 0}, {2, 1, 3}, 5, 1, 3, 0, {{2, {50, 180}}, {1, {160, 180}}, {3, {275, 180}}}},
        // 4 + 6: the sum's "1" waits for its "0" with no feedback between.
        EntryCase{"SumTen", 2, {3, 5, 0, 0}, {4, 6, 1}, 3, 2, 2, 0, {{4, {50, 180}}, {6, {160, 180}}, {1, {275, 180}}}},
        EntryCase{"SumTenComplete",
                  2,
                  {3, 5, 0, 0},
                  {4, 6, 1, 0},
                  5,
                  1,
                  3,
                  0,
                  {{4, {50, 180}}, {6, {160, 180}}, {1, {275, 180}}, {0, {298, 180}}}},
        EntryCase{"FirstAddendTen", 3, {9, 1, 0, 0}, {1, 0}, 2, 1, 1, 0, {{1, {50, 180}}, {0, {73, 180}}}},
        EntryCase{"WrongFirstDigit", 1, {1, 0, 0, 0}, {4}, 1, 1, 0, 1, {}},
        EntryCase{"WrongThenRight", 1, {1, 0, 0, 0}, {4, 2}, 2, 1, 1, 1, {{2, {50, 180}}}},
        // 5 + 7 = 12 typed 1, 3, 2: the 1 stays, the 3 is wrong, the 2 completes it.
        EntryCase{"SumTwelveWithAMistake",
                  3,
                  {4, 6, 0, 0},
                  {5, 7, 1, 3, 2},
                  5,
                  1,
                  3,
                  1,
                  {{5, {50, 180}}, {7, {160, 180}}, {1, {275, 180}}, {2, {298, 180}}}},
        EntryCase{"ZeroFirstIsAlwaysWrong",
                  3,
                  {9, 9, 0, 0},
                  {0, 1, 0, 0, 1, 0, 0, 2, 0},
                  5,
                  1,
                  3,
                  3,
                  {{1, {50, 180}}, {0, {73, 180}}, {1, {160, 180}}, {0, {183, 180}}, {2, {275, 180}}, {0, {298, 180}}}},
        // While the first addend is expected, the sum's digits are checked against it.
        EntryCase{"SumTypedFirst", 1, {0, 1, 0, 0}, {3}, 1, 1, 0, 1, {}},
        EntryCase{"DigitsAfterTheSumDoNothing",
                  1,
                  {0, 0, 0, 0},
                  {1, 1, 2, 2, 7, 0},
                  5,
                  1,
                  3,
                  0,
                  {{1, {50, 180}}, {1, {160, 180}}, {2, {275, 180}}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExerciseTest, ADoubleClickOnADigitEntersItOnceAndAThirdClickAgain) {
    Play();
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));  // level 3
    Solve();
    random.Push({0, 0, 0, 0});
    ClickBackground();
    random.Push({9, 0, 0, 0});  // 10 + 1 after the next continue
    Solve();
    ClickBackground();
    ASSERT_EQ(OperandA, 10);
    Clicks(FormPlus, DigitButton(1), 2);
    EXPECT_EQ(DigitPos, 2);
    EXPECT_EQ(WrongCues(), 0);
    Clicks(FormPlus, DigitButton(1), 3);  // the first and the third press are clicks: 1 wrong, then 1 wrong again
    EXPECT_EQ(WrongCues(), 2);
    EXPECT_EQ(DigitPos, 2);
}

TEST_F(ExerciseTest, KeyboardDigitsNeverEnterADigit) {
    Play({1, 0, 0, 0});
    const platform::Bitmap before = Screen(FormPlus);
    for (char c : std::string("2123")) Type(c);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(DigitPos, 1);
    EXPECT_EQ(RightCues() + WrongCues(), 0);
    EXPECT_TRUE(SameIn(Screen(FormPlus), before, kFields));
}

}  // namespace
}  // namespace countup_test
