// The exercise screen as a window: level arrows and badge, the start timer after
// Play, the triggers that go on to the next problem, closing and repainting.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/Unitimage.h"
#include "exercise/layout.h"
#include "menu/mainUnit.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::MouseButton;
using platform::Point;
using platform::Rect;

const Rect kBadge = Rect::FromSize(layout::kBadgeAt.x, layout::kBadgeAt.y, 49, 37);

const platform::Picture& BadgeOf(int level) {
    return level == 1 ? FormImage->Imglev1 : level == 2 ? FormImage->Imglev2 : FormImage->Imglev3;
}

class ExerciseScreenTest : public ExerciseTest {
protected:
    ::testing::AssertionResult ShowsBadge(int level) {
        return SameIn(Screen(FormPlus), DrawnOver(Screen(FormPlus), BadgeOf(level), layout::kBadgeAt), kBadge);
    }
    ::testing::AssertionResult ShowsLook(const platform::Picture& look, const Rect& arrow) {
        return SameIn(Screen(FormPlus), DrawnOver(Screen(FormPlus), look, {arrow.left, arrow.top}), arrow);
    }
};

TEST_F(ExerciseScreenTest, StateHoldsItsStartValuesBeforeAnyPlay) {
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(DigitPos, 1);
    EXPECT_EQ(RewardNo, 1);
    EXPECT_EQ(TargetText, "");
    EXPECT_EQ(OperandA, 0);
    EXPECT_EQ(OperandB, 0);
    EXPECT_EQ(Sum, 0);
    EXPECT_EQ(RowTopA, 0);
    EXPECT_EQ(RowTopB, 0);
    EXPECT_FALSE(FormPlus->Timer1.Enabled());
}

TEST_F(ExerciseScreenTest, ArrowsStepTheLevelRoundAndDrawItsBadge) {
    Play();
    const Point up = Middle(FormPlus->Imglev_up.Bounds());
    const Point down = Middle(FormPlus->Imglev_dn.Bounds());
    struct Step {
        Point arrow;
        int level;
    };
    const Step steps[] = {{up, 2}, {up, 3}, {up, 1}, {down, 3}, {down, 2}, {down, 1}, {down, 3}};
    for (const Step& s : steps) {
        Click(FormPlus, s.arrow);
        EXPECT_EQ(Level, s.level);
        EXPECT_TRUE(ShowsBadge(s.level)) << "after a step to level " << s.level;
    }
}

TEST_F(ExerciseScreenTest, ALevelChangeKeepsTheProblemOnTheScreenAndAppliesToTheNext) {
    Play({3, 0, 0, 0});  // level 1: 4 + 1
    const platform::Bitmap before = Screen(FormPlus);
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    EXPECT_EQ(OperandA, 4);
    EXPECT_EQ(OperandB, 1);
    EXPECT_TRUE(SameIn(Screen(FormPlus), before, layout::kStrip.Union(Rect{40, 40, 674, 220})));
    Solve();
    random.Push({9, 9, 0, 0});
    ClickBackground();
    EXPECT_EQ(OperandA, 10);  // level 3's range
    EXPECT_EQ(OperandB, 10);
}

struct LookCase {
    const char* name;
    MouseButton button;
    bool up_arrow;
    bool released_over_arrow;
    int level_after;
};

class ArrowLookTest : public ExerciseScreenTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ArrowLookTest, PressDrawsThePressedLookAndReleaseTheReleasedOne) {
    const LookCase& c = GetParam();
    Play();
    const platform::HotZone& zone = c.up_arrow ? FormPlus->Imglev_up : FormPlus->Imglev_dn;
    const platform::Picture& pressed = c.up_arrow ? FormImage->f2lev_upup : FormImage->f2lev_dndn;
    const platform::Picture& released = c.up_arrow ? FormImage->f2levup : FormImage->f2lev_dn;
    const Point release_at = c.released_over_arrow ? Middle(zone.Bounds()) : Point{400, 560};

    backend.PostMouseDown(FormPlus->Handle(), Middle(zone.Bounds()), c.button);
    Settle();
    EXPECT_TRUE(ShowsLook(pressed, zone.Bounds()));
    backend.PostMouseUp(FormPlus->Handle(), release_at, c.button);
    Settle();
    EXPECT_EQ(Level, c.level_after);
    // Without a capture, a release away from the arrow never reaches it.
    const bool reaches = c.button == MouseButton::Left || c.released_over_arrow;
    EXPECT_TRUE(ShowsLook(reaches ? released : pressed, zone.Bounds()));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArrowLookTest,
                         ::testing::Values(LookCase{"LeftOnUp", MouseButton::Left, true, true, 2},
                                           LookCase{"LeftOnDown", MouseButton::Left, false, true, 3},
                                           LookCase{"LeftUpReleasedAway", MouseButton::Left, true, false, 1},
                                           LookCase{"LeftDownReleasedAway", MouseButton::Left, false, false, 1},
                                           LookCase{"RightOnUp", MouseButton::Right, true, true, 1},
                                           LookCase{"MiddleOnDown", MouseButton::Middle, false, true, 1},
                                           LookCase{"RightUpReleasedAway", MouseButton::Right, true, false, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExerciseScreenTest, ADoubleClickOnAnArrowStepsOnceAndAThirdClickAgain) {
    Play();
    const Point up = Middle(FormPlus->Imglev_up.Bounds());
    int presses = 0;
    FormPlus->Imglev_up.OnMouseDown = [&](MouseButton b, Point p) {
        ++presses;
        FormPlus->Imglev_upMouseDown(b, p);
    };
    Clicks(FormPlus, up, 2);
    EXPECT_EQ(Level, 2);
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(ShowsLook(FormImage->f2levup, FormPlus->Imglev_up.Bounds()));
    Clicks(FormPlus, up, 3);
    EXPECT_EQ(Level, 1);  // 2 -> 3 and the third click 3 -> 1; the second press is not a click
}

TEST_F(ExerciseScreenTest, EveryPlayGivesOneProblemAfterThePaintAndArmingTwiceGivesOne) {
    Play({1, 2, 0, 0});
    EXPECT_TRUE(OnScreen(FormPlus));
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.asked.size(), 4u);
    EXPECT_EQ(OperandA, 2);
    // The problem went onto a painted background: the strip around the reward
    // box was saved by the paint before the timer drew it back.
    EXPECT_TRUE(SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), layout::kStrip));

    // Arming the running timer again does not restart its count: one tick.
    const int seeds = random.seeds;
    random.Push({0, 0, 0, 0});
    FormPlus->Timer1.SetEnabled(true);
    const std::int64_t armed = backend.NowMs();
    RunFor(50);
    FormPlus->Timer1.SetEnabled(true);
    RunFor(60);
    EXPECT_EQ(random.seeds, seeds + 1);
    EXPECT_FALSE(FormPlus->Timer1.Enabled());
    Settle();
    EXPECT_EQ(random.seeds, seeds + 1);
    EXPECT_GE(backend.NowMs(), armed + 100);
}

TEST_F(ExerciseScreenTest, ClosingWithinTheFirstTenthOfASecondStillSetsUpAProblemWhileHidden) {
    backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), MouseButton::Left, 1000);
    RunFor(1000);
    ASSERT_TRUE(OnScreen(FormPlus));
    random.Push({3, 0, 0, 0});
    backend.PostClick(FormPlus->Handle(), Middle(FormPlus->ImgClose.Bounds()), MouseButton::Left, 1050);
    Settle();
    EXPECT_FALSE(OnScreen(FormPlus));
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(OperandA, 4);
    EXPECT_EQ(OperandB, 1);
    Play({0, 0, 0, 0});
    EXPECT_EQ(random.seeds, 2);
    EXPECT_EQ(OperandA, 1);
}

struct ContinueCase {
    const char* name;
    bool click;  // a background click; otherwise the key below
    platform::KeyStroke key;
    bool goes_on;  // at stage 5
};

class ContinueTest : public ExerciseScreenTest, public ::testing::WithParamInterface<ContinueCase> {
protected:
    void Trigger() {
        const ContinueCase& c = GetParam();
        random.Push({1, 1, 0, 0});
        if (c.click)
            ClickBackground();
        else
            Press(c.key);
    }
};

TEST_P(ContinueTest, OnlyASolvedProblemGoesOnAndOnlyWithARealClickOrKey) {
    Play({2, 1, 0, 0});  // 3 + 2 = 5
    // Stages 1 to 3: nothing happens, whatever the trigger.
    const int digits[] = {3, 2};
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_EQ(Stage, stage);
        Trigger();
        EXPECT_EQ(Stage, stage);
        EXPECT_EQ(OperandA, 3);
        if (stage < 3) Digit(digits[stage - 1]);
    }
    Digit(5);
    ASSERT_EQ(Stage, 5);
    Trigger();
    if (GetParam().goes_on) {
        EXPECT_EQ(Stage, 1);
        EXPECT_EQ(DigitPos, 1);
        EXPECT_EQ(OperandA, 2);
    } else {
        EXPECT_EQ(Stage, 5);
        EXPECT_EQ(OperandA, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ContinueTest,
    ::testing::Values(ContinueCase{"BackgroundClick", true, {}, true},
                      ContinueCase{"Letter", false, {platform::SpecialKey::None, 'q', false}, true},
                      ContinueCase{"Space", false, {platform::SpecialKey::None, ' ', false}, true},
                      ContinueCase{"KeyboardDigit", false, {platform::SpecialKey::None, '5', false}, true},
                      ContinueCase{"Enter", false, {platform::SpecialKey::Enter, 0, false}, true},
                      ContinueCase{"Escape", false, {platform::SpecialKey::Escape, 0, false}, true},
                      ContinueCase{"Tab", false, {platform::SpecialKey::Tab, 0, false}, false},
                      ContinueCase{"CyrillicLetter", false, {platform::SpecialKey::None, U'ж', false}, true},
                      ContinueCase{"GreekLetter", false, {platform::SpecialKey::None, U'λ', false}, true},
                      ContinueCase{"HebrewLetter", false, {platform::SpecialKey::None, U'ש', false}, true},
                      ContinueCase{"EuroSign", false, {platform::SpecialKey::None, U'€', false}, true},
                      ContinueCase{"CtrlA", false, {platform::SpecialKey::None, 1, false}, true},
                      ContinueCase{"AltLetter", false, {platform::SpecialKey::None, 'q', true}, false},
                      ContinueCase{"AltCyrillicLetter", false, {platform::SpecialKey::None, U'ж', true}, false},
                      ContinueCase{"Arrow", false, {platform::SpecialKey::Arrow, 0, false}, false},
                      ContinueCase{"FunctionKey", false, {platform::SpecialKey::Function, 0, false}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExerciseScreenTest, AClickOnAHotZoneIsNeverABackgroundClick) {
    Play({0, 0, 0, 0});
    Solve();
    ASSERT_EQ(Stage, 5);
    for (int d = 0; d <= 9; ++d) {
        Digit(d);
        EXPECT_EQ(Stage, 5) << "digit " << d;
    }
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(RightCues(), 3);  // nothing more was checked or played
    EXPECT_EQ(WrongCues(), 0);
}

TEST_F(ExerciseScreenTest, CloseAndPlayAgainKeepsLevelAndRewardAndStartsAFreshProblem) {
    Play({0, 0, 0, 0});
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    Solve();
    ASSERT_EQ(RewardNo, 2);
    Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    ASSERT_EQ(Level, 3);
    CloseScreen();
    EXPECT_FALSE(OnScreen(FormPlus));
    EXPECT_EQ(FrontForm(), Form1);
    Play({9, 0, 0, 0});
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(RewardNo, 2);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(DigitPos, 1);
    EXPECT_EQ(OperandA, 10);
    EXPECT_TRUE(ShowsBadge(3));
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));
    EXPECT_TRUE(ShowsBadge(2));
}

TEST_F(ExerciseScreenTest, ClosingAfterTheFirstDigitOfATwoDigitNumberStartsOverAtTheNewProblem) {
    Play();
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));
    CloseScreen();
    Play({9, 2, 0, 0});  // level 3: 10 + 3
    Digit(1);
    ASSERT_EQ(DigitPos, 2);
    CloseScreen();
    Play({6, 2, 0, 0});  // 7 + 3
    EXPECT_EQ(DigitPos, 1);
    Digit(7);
    EXPECT_EQ(Stage, 2);
}

// Where a repaint can come from: something that covered a part of the screen.
const struct {
    const char* name;
    Rect area;  // empty: the whole screen
} kExposures[] = {
    {"counters", Rect{40, 40, 674, 154}},
    {"one counter's half", Rect{80, 60, 140, 100}},
    {"first field", Rect::FromSize(39, 168, 66, 50)},
    {"sum field", Rect::FromSize(263, 168, 66, 50)},
    {"digit half", Rect{55, 175, 66, 200}},
    {"badge", kBadge},
    {"feedback area", Rect{190, 360, 310, 510}},
    {"reward box", layout::kRewardBox},
    {"message box", Rect{200, 150, 600, 560}},
    {"whole screen", Rect{}},
};

struct RepaintCase {
    const char* name;
    std::array<int, 4> draws;  // first addend, second addend, column, row
    int level_ups;             // arrow clicks before this problem: it and the badge are for that level
    std::vector<int> digits;   // clicked in order, wrong ones included
    int stage;                 // where that leaves the problem
};

class RepaintTest : public ExerciseScreenTest, public ::testing::WithParamInterface<RepaintCase> {};

// Whatever part of the screen is painted again shows what it showed before:
// counters, typed digits, badge, emptied feedback area and reward. The state,
// the random draws and the sounds stay as they were.
TEST_P(RepaintTest, AnExposedPartShowsAgainWhatItShowedBefore) {
    const RepaintCase& c = GetParam();
    Play();
    for (int i = 0; i < c.level_ups; ++i) Click(FormPlus, Middle(FormPlus->Imglev_up.Bounds()));
    CloseScreen();
    random.next.assign(c.draws.begin(), c.draws.end());
    Play({});
    for (int d : c.digits) Digit(d);
    ASSERT_EQ(Stage, c.stage);
    const int stage = Stage, pos = DigitPos, a = OperandA, b = OperandB, level = Level, reward = RewardNo;
    const std::size_t draws = random.asked.size(), sounds = backend.SoundCalls().size();
    for (const auto& exposure : kExposures) {
        const platform::Bitmap before = Screen(FormPlus);
        Uncover(FormPlus, exposure.area);
        EXPECT_TRUE(SameIn(Screen(FormPlus), before, before.Bounds())) << "after an exposure of the " << exposure.name;
    }
    EXPECT_EQ(Stage, stage);
    EXPECT_EQ(DigitPos, pos);
    EXPECT_EQ(OperandA, a);
    EXPECT_EQ(OperandB, b);
    EXPECT_EQ(Level, level);
    EXPECT_EQ(RewardNo, reward);
    EXPECT_EQ(random.asked.size(), draws) << "a paint drew a random number";
    EXPECT_EQ(backend.SoundCalls().size(), sounds) << "a paint played something";
    // And the exercise goes on from where it was.
    if (stage == 5) {
        random.Push({0, 0, 0, 0});
        ClickBackground();
        EXPECT_EQ(Stage, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, RepaintTest,
                         ::testing::Values(RepaintCase{"FreshProblem", {2, 1, 3, 4}, 0, {}, 1},
                                           RepaintCase{"HalfOfATwoDigitNumber", {9, 2, 9, 7}, 2, {1}, 1},
                                           RepaintCase{"SecondField", {2, 1, 5, 6}, 1, {3}, 2},
                                           RepaintCase{"AfterAWrongDigit", {2, 1, 0, 0}, 0, {3, 9}, 2},
                                           RepaintCase{"HalfOfATwoDigitSum", {6, 5, 7, 2}, 2, {7, 6, 1}, 3},
                                           RepaintCase{"SolvedWithItsReward", {1, 2, 4, 5}, 1, {2, 3, 5}, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExerciseScreenTest, ARepaintOfATwoDigitProblemShowsBothFieldsAndTheHalfTypedSum) {
    Play();
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));  // level 3 from the next problem on
    CloseScreen();
    Play({9, 5, 8, 1});  // 10 + 6
    TypeNumber(10);
    TypeNumber(6);
    Digit(1);
    ASSERT_EQ(Stage, 3);
    ASSERT_EQ(DigitPos, 2);
    const platform::Bitmap before = Screen(FormPlus);
    Uncover(FormPlus);
    EXPECT_TRUE(SameIn(Screen(FormPlus), before, before.Bounds()));
    // What it shows is the problem, not the background.
    EXPECT_FALSE(SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), Rect::FromSize(50, 180, 41, 27)));
    EXPECT_FALSE(SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), Rect::FromSize(275, 180, 18, 27)));
}

TEST_F(ExerciseScreenTest, BeforeTheFirstProblemAPaintShowsTheBackgroundAndTheBadge) {
    backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), MouseButton::Left, 1000);
    RunFor(1050);  // shown and painted; the start timer has not fired
    ASSERT_TRUE(OnScreen(FormPlus));
    ASSERT_TRUE(FormPlus->Timer1.Enabled());
    platform::Bitmap expected = DrawnOver(FormImage->Imagefonplus.Pixels(), BadgeOf(1), layout::kBadgeAt);
    expected.Fill(layout::kFeedbackArea, expected.Pixel(layout::kWipeSample.x, layout::kWipeSample.y));
    EXPECT_TRUE(SameIn(Screen(FormPlus), expected, expected.Bounds()));
    EXPECT_TRUE(random.asked.empty());
}

// The exercise's own pixels are made only when something first draws on it, so
// a program whose child never plays holds none. Whether they were made while the
// screen was hidden (here by a routine scribbling on them) or by its first paint,
// the screen shows the same; a paint once they exist draws the same again.
TEST_F(ExerciseScreenTest, ThePaintIsTheSameBeforeAndAfterTheScreensPixelsExist) {
    platform::Bitmap& hidden = FormPlus->Canvas();
    hidden.Fill(hidden.Bounds(), platform::Color{200, 0, 0});
    backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), MouseButton::Left, 1000);
    RunFor(1050);
    ASSERT_TRUE(OnScreen(FormPlus));
    platform::Bitmap expected = DrawnOver(FormImage->Imagefonplus.Pixels(), BadgeOf(1), layout::kBadgeAt);
    expected.Fill(layout::kFeedbackArea, expected.Pixel(layout::kWipeSample.x, layout::kWipeSample.y));
    EXPECT_TRUE(SameIn(Screen(FormPlus), expected, expected.Bounds())) << "nothing of the scribble is left";

    random.Push({1, 2, 0, 0});
    Settle();
    const platform::Bitmap with_problem = Screen(FormPlus);
    Uncover(FormPlus);
    EXPECT_TRUE(SameIn(Screen(FormPlus), with_problem, with_problem.Bounds()));
    Uncover(FormPlus, Rect::FromSize(300, 150, 200, 200));
    EXPECT_TRUE(SameIn(Screen(FormPlus), with_problem, with_problem.Bounds()));
}

// The level a child chose stays on the badge when the screen comes back.
TEST_F(ExerciseScreenTest, TheBadgeShowsTheLevelAfterTheScreenIsShownAgain) {
    Play();
    Click(FormPlus, Middle(FormPlus->Imglev_dn.Bounds()));
    ASSERT_EQ(Level, 3);
    CloseScreen();
    random.Push({0, 0, 0, 0});
    backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), MouseButton::Left, backend.NowMs() + 1000);
    RunFor(1050);
    EXPECT_TRUE(ShowsBadge(3)) << "before the new problem";
    Settle();
    EXPECT_TRUE(ShowsBadge(3)) << "with the new problem";
}

// Between Play and the new problem the old one is gone from the screen: digits,
// and a click that would go on from a solved problem, do nothing at all then.
TEST_F(ExerciseScreenTest, ClicksBeforeTheNewProblemIsDrawnChangeNothing) {
    // Play, then within the start timer's tenth of a second every digit that the
    // old problem (or, the first time, a problem of zeros) would take, and a click
    // on the background; the new problem comes from `draws`.
    auto play_with_early_clicks = [this](std::initializer_list<int> draws) {
        const int right = RightCues(), wrong = WrongCues(), seeds = random.seeds;
        const std::int64_t play = backend.NowMs() + 1000;
        backend.PostClick(Form1->Handle(), Middle(Form1->Imgplay.Bounds()), MouseButton::Left, play);
        for (int d = 0; d <= 9; ++d)
            backend.PostClick(FormPlus->Handle(), DigitButton(d), MouseButton::Left, play + 5 + 9 * d);
        backend.PostClick(FormPlus->Handle(), kBackground, MouseButton::Left, play + 96);
        random.Push(draws);
        Settle();
        EXPECT_EQ(RightCues(), right);
        EXPECT_EQ(WrongCues(), wrong);
        EXPECT_EQ(random.seeds, seeds + 1) << "one new problem for the Play";
        EXPECT_EQ(Stage, 1);
        EXPECT_EQ(DigitPos, 1);
    };

    play_with_early_clicks({2, 1, 0, 0});  // 3 + 2
    EXPECT_EQ(OperandA, 3);
    Digit(3);  // the new problem takes its digits at once
    EXPECT_EQ(Stage, 2);
    CloseScreen();

    play_with_early_clicks({0, 3, 0, 0});  // 1 + 4
    EXPECT_EQ(OperandA, 1);
    Solve();
    ASSERT_EQ(Stage, 5);
    CloseScreen();

    play_with_early_clicks({1, 0, 0, 0});  // 2 + 1
    EXPECT_EQ(OperandA, 2);
    EXPECT_EQ(random.asked.size(), 12u) << "a click went on from the solved problem";
    Digit(2);
    EXPECT_EQ(Stage, 2);
}

}  // namespace
}  // namespace countup_test
