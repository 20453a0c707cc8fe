// Keyboard and switch access on the whole program: the order Tab visits each
// window's controls in, Enter and Space as clicks (with the double-click rule),
// typed keys that keep their meaning, going on after a solved sum, and the
// focus ring's look over what each window presents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/layout.h"
#include "language/language_bundle.h"
#include "menu/mainUnit.h"
#include "minus/Unitminus.h"
#include "platform/focus_layer.h"
#include "platform/focus_ring.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::Color;
using platform::ControlRole;
using platform::KeyStroke;
using platform::Point;
using platform::Rect;
using platform::SpecialKey;

const KeyStroke kTab{SpecialKey::Tab};
const KeyStroke kShiftTab{.special = SpecialKey::Tab, .shift = true};
const KeyStroke kEnter{SpecialKey::Enter};
const KeyStroke kSpace{SpecialKey::None, U' '};

class KeyboardTest : public ExerciseTest {
protected:
    // A stroke long enough after the last that it never makes a double click with it.
    void Key(const KeyStroke& key) {
        RunFor(kApartMs);
        Press(key);
    }
    void Tabs(int count) {
        for (int i = 0; i < count; ++i) Key(kTab);
    }
    // Strokes `kQuickMs` apart, as quick presses of a switch.
    void QuickKeys(const KeyStroke& key, int count) {
        RunFor(kApartMs);
        const std::int64_t start = backend.NowMs();
        for (int i = 0; i < count; ++i) backend.PostKey(key, start + i * kQuickMs);
        Settle();
    }
    // The focused control's name; empty when nothing has the focus.
    std::string Focused() const {
        const platform::FocusView& view = backend.Focus();
        if (view.focused < 0) return {};
        return view.controls.at(static_cast<std::size_t>(view.focused)).name;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const platform::ControlView& c : backend.Focus().controls) names.push_back(c.name);
        return names;
    }
    // Moves the focus to the control called `name` with Tab.
    void TabTo(const std::string& name) {
        for (std::size_t i = 0; i <= backend.Focus().controls.size() && Focused() != name; ++i) Key(kTab);
        ASSERT_EQ(Focused(), name);
    }
    // Play reached from the keyboard alone, the problem set up from `draws`.
    void PlayByKeyboard(std::initializer_list<int> draws) {
        random.Push(draws);
        TabTo("Play");
        Key(kEnter);
    }
    // Every digit of n typed on the keypad with Tab and Enter.
    void EnterNumber(int n) {
        for (char c : std::to_string(n)) {
            TabTo(std::string(1, c));
            Key(kEnter);
        }
    }

    static constexpr int kApartMs = 2000;
};

// --- reading order ---

TEST_F(KeyboardTest, EachWindowListsItsControlsInReadingOrderWithNamesAndRoles) {
    Key(kTab);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Adding", "Take away", "Play", "Exit"}));
    const auto& menu = backend.Focus().controls;
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0].role, ControlRole::ToggleButton);
    EXPECT_EQ(menu[1].role, ControlRole::ToggleButton);
    EXPECT_EQ(menu[2].role, ControlRole::Button);
    EXPECT_TRUE(menu[0].pressed);
    EXPECT_FALSE(menu[1].pressed);
    EXPECT_EQ(menu[2].bounds, Form1->Imgplay.Bounds());
    EXPECT_EQ(backend.Focus().window, Form1->Handle());

    PlayByKeyboard({0, 0, 0, 0});
    ASSERT_TRUE(OnScreen(FormPlus));
    EXPECT_EQ(backend.Focus().window, FormPlus->Handle());
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "level up",
                                                 "level down", "close"}));
    // A keyboard user who opened the screen starts on its first control.
    EXPECT_EQ(Focused(), "1");

    TabTo("close");
    Key(kEnter);
    EXPECT_FALSE(OnScreen(FormPlus));
    // Back on the menu where the keyboard left it.
    EXPECT_EQ(Focused(), "Play");

    TabTo("Take away");
    Key(kSpace);
    TabTo("Play");
    Key(kEnter);
    ASSERT_TRUE(OnScreen(Formminus));
    EXPECT_EQ(Names(), std::vector<std::string>{"close"});
    EXPECT_EQ(Focused(), "close");
    Key(kEnter);
    EXPECT_FALSE(OnScreen(Formminus));
    EXPECT_TRUE(OnScreen(Form1));
}

TEST_F(KeyboardTest, TabGoesRoundBothWaysAndTheFirstShiftTabStartsAtTheEnd) {
    struct Step {
        KeyStroke key;
        const char* focused;
    };
    const Step steps[] = {{kShiftTab, "Exit"}, {kTab, "Adding"},    {kTab, "Take away"},
                          {kTab, "Play"},      {kTab, "Exit"},      {kTab, "Adding"},
                          {kShiftTab, "Exit"}, {kShiftTab, "Play"}, {kShiftTab, "Take away"}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focused(), step.focused);
    }
    // Moving the focus changes nothing on the menu itself.
    EXPECT_EQ(Mode, 1);
    EXPECT_TRUE(OnScreen(Form1));
    EXPECT_FALSE(OnScreen(FormPlus));
}

// --- Enter and Space as clicks ---

TEST_F(KeyboardTest, AChildSolvesASumGoesOnAndChangesTheLevelFromTheKeyboardAlone) {
    PlayByKeyboard({0, 0, 0, 0});  // 1 + 1
    EnterNumber(OperandA);
    EXPECT_EQ(Stage, 2);
    EXPECT_EQ(RightCues(), 1);
    EnterNumber(OperandB);
    EnterNumber(Sum);
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(RewardNo, 2);
    // The reward takes the focus; Enter there is a click on the background.
    EXPECT_EQ(Focused(), "next sum");
    EXPECT_EQ(backend.Focus().focused, 0);
    random.Push({1, 2, 0, 0});
    Key(kEnter);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(OperandA, 2);
    // Back where the child was before the reward.
    EXPECT_EQ(Focused(), "2");
    EXPECT_EQ(Names().front(), "1");

    TabTo("level up");
    Key(kSpace);
    EXPECT_EQ(Level, 2);
    TabTo("level down");
    Key(kEnter);
    Key(kEnter);
    EXPECT_EQ(Level, 3);
    // A wrong digit gives the wrong cue, as a click on it does.
    TabTo("9");
    Key(kEnter);
    EXPECT_EQ(WrongCues(), 1);
    EXPECT_EQ(Stage, 1);
}

struct QuickCase {
    const char* name;
    int presses;
    int level_after;  // from level 1, on the up arrow
};

class QuickPressTest : public KeyboardTest, public ::testing::WithParamInterface<QuickCase> {};

// Two quick Enters act once and a third again, exactly as quick clicks do.
TEST_P(QuickPressTest, QuickEntersFollowTheDoubleClickRuleOfClicks) {
    const QuickCase& c = GetParam();
    Play();
    TabTo("level up");
    QuickKeys(kEnter, c.presses);
    EXPECT_EQ(Level, c.level_after);
    Level = 1;
    Clicks(FormPlus, Middle(layout::kLevelUp), c.presses);
    EXPECT_EQ(Level, c.level_after);
}

INSTANTIATE_TEST_SUITE_P(Presses, QuickPressTest,
                         ::testing::Values(QuickCase{"one", 1, 2}, QuickCase{"two", 2, 2}, QuickCase{"three", 3, 3},
                                           QuickCase{"four", 4, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyboardTest, AHeldEnterPressesItsControlOnce) {
    Play();
    TabTo("level up");
    RunFor(kApartMs);
    backend.PostKey(kEnter);
    for (int i = 1; i <= 5; ++i)
        backend.PostKey(KeyStroke{.special = SpecialKey::Enter, .repeat = true}, backend.NowMs() + 600 * i);
    Settle();
    EXPECT_EQ(Level, 2);
}

TEST_F(KeyboardTest, TheMenuTogglesShowTheChosenOperationAsPressed) {
    TabTo("Take away");
    Key(kEnter);
    EXPECT_EQ(Mode, 2);
    EXPECT_FALSE(backend.Focus().controls[0].pressed);
    EXPECT_TRUE(backend.Focus().controls[1].pressed);
    Key(kShiftTab);
    Key(kSpace);
    EXPECT_EQ(Mode, 1);
    EXPECT_TRUE(backend.Focus().controls[0].pressed);
}

// --- a page's buttons: focus and press by a screen reader or a switch ---

TEST_F(KeyboardTest, AButtonFocusedByAScreenReaderMovesTheFocusAndItsPressIsAClick) {
    Play({0, 0, 0, 0});
    const auto index_of = [&](const std::string& name) {
        const auto& controls = backend.Focus().controls;
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i].name == name) return static_cast<int>(i);
        return -1;
    };
    backend.PostFocusControl(index_of("3"), false);
    Settle();
    EXPECT_TRUE(backend.Focus().ring);
    EXPECT_EQ(backend.Focus().focused, index_of("3"));
    EXPECT_EQ(Stage, 1);
    backend.PostFocusControl(index_of("1"), true);
    Settle();
    EXPECT_EQ(Stage, 2);
    EXPECT_EQ(backend.Focus().focused, index_of("1"));
    // Two quick presses are a double click: they act once.
    RunFor(kApartMs);
    backend.PostFocusControl(index_of("level up"), true);
    backend.PostFocusControl(index_of("level up"), true, backend.NowMs() + kQuickMs);
    Settle();
    EXPECT_EQ(Level, 2);
}

// A page's list can be a step behind the program's: the reward's "next sum"
// comes first once a sum is solved and moves every other control.
TEST_F(KeyboardTest, APressMeantForAControlThatMovedReachesItAndOneForAGoneControlIsDropped) {
    Play({0, 0, 0, 0});
    TypeNumber(1);
    TypeNumber(1);
    const platform::FocusView keypad = backend.Focus();
    TypeNumber(2);
    ASSERT_EQ(Stage, 5);
    ASSERT_EQ(backend.Focus().controls.front().name, "next sum");
    const platform::FocusView solved = backend.Focus();
    const auto centre = [](const platform::FocusView& view, int i) {
        const Rect& r = view.controls.at(static_cast<std::size_t>(i)).bounds;
        return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    const auto index_in = [](const platform::FocusView& view, const std::string& name) {
        for (std::size_t i = 0; i < view.controls.size(); ++i)
            if (view.controls[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // "level up" as the keypad's list numbered it: now that index is the digit 0's.
    const int up = index_in(keypad, "level up");
    RunFor(kApartMs);
    backend.PostFocusControlAt(up, centre(keypad, up), true);
    Settle();
    EXPECT_EQ(Level, 2);
    EXPECT_EQ(WrongCues(), 0);

    random.Push({0, 0, 0, 0});
    ClickBackground();
    ASSERT_EQ(Stage, 1);
    // "next sum" pressed once the next problem is up: its index is the digit 1's now,
    // which would be a right first digit.
    RunFor(kApartMs);
    backend.PostFocusControlAt(0, centre(solved, 0), true);
    Settle();
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(DigitPos, 1);
}

// --- typed keys keep their meaning ---

TEST_F(KeyboardTest, RandomLettersAndDigitsOnTheMenuChangeNothingAndDrawNoRing) {
    const platform::Bitmap before = Screen(Form1);
    for (char32_t c : std::u32string(U"q7 a\r0zZ9x\x1b")) {
        RunFor(300);
        Type(c);
    }
    Press(KeyStroke{SpecialKey::Enter});
    Press(KeyStroke{SpecialKey::Arrow});
    EXPECT_EQ(Mode, 1);
    EXPECT_TRUE(OnScreen(Form1));
    EXPECT_FALSE(OnScreen(FormPlus));
    EXPECT_FALSE(OnScreen(Formminus));
    EXPECT_FALSE(backend.Focus().ring);
    EXPECT_EQ(backend.Focus().focused, -1);
    EXPECT_TRUE(SameIn(Screen(Form1), before, before.Bounds()));
    // What the menu presents is its own pixels, with nothing over them.
    EXPECT_TRUE(SameIn(Screen(Form1), Form1->Canvas(), before.Bounds()));
}

TEST_F(KeyboardTest, KeysDuringAProblemAreIgnoredAndAnyKeyGoesOnAfterASolvedSum) {
    struct Case {
        const char* name;
        bool ring_on_reward;  // Tab was pressed once the sum was solved
        KeyStroke key;
    };
    const Case cases[] = {{"a letter without a ring", false, KeyStroke{SpecialKey::None, U'k'}},
                          {"Space without a ring", false, kSpace},
                          {"Enter without a ring", false, kEnter},
                          {"Escape without a ring", false, KeyStroke{SpecialKey::Escape}},
                          {"a letter with the ring on the reward", true, KeyStroke{SpecialKey::None, U'k'}},
                          {"a digit with the ring on the reward", true, KeyStroke{SpecialKey::None, U'4'}},
                          {"Space with the ring on the reward", true, kSpace}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play({0, 0, 0, 0});
        for (char32_t typed : std::u32string(U"12xq")) {
            RunFor(300);
            Type(typed);
        }
        Key(kSpace);
        Key(kEnter);
        EXPECT_EQ(Stage, 1);
        EXPECT_EQ(DigitPos, 1);
        EXPECT_EQ(WrongCues(), 0);
        Solve();
        ASSERT_EQ(Stage, 5);
        if (c.ring_on_reward) {
            Key(kTab);
            EXPECT_EQ(Focused(), "next sum");
        }
        random.Push({0, 0, 0, 0});
        Key(c.key);
        EXPECT_EQ(Stage, 1);
        CloseScreen();
    }
}

TEST_F(KeyboardTest, AClickHidesTheRingAndTabShowsItAgainWhereItWas) {
    Play();
    TabTo("3");
    const platform::Bitmap ringed = Screen(FormPlus);
    Click(FormPlus, Middle(layout::kLevelUp));
    EXPECT_EQ(Level, 2);
    EXPECT_FALSE(backend.Focus().ring);
    EXPECT_TRUE(SameIn(Screen(FormPlus), FormPlus->Canvas(), ringed.Bounds()));
    // Enter and Space are characters again, which a problem ignores.
    Key(kEnter);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(WrongCues(), 0);
    Key(kTab);
    EXPECT_EQ(Focused(), "3");
    EXPECT_TRUE(backend.Focus().ring);
}

// --- the ring ---

double Luminance(Color c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Checks the ring around `control` as `form` presents it: at least two pixels
// of ring on every side, and against every pixel beside it (outside and
// inside) and every pixel of the window it covers, one of its colours stands
// out by at least 3:1.
::testing::AssertionResult RingStandsOut(const platform::Form* form, const platform::Bitmap& shown,
                                         const Rect& control) {
    const Rect ring = platform::FocusRingBounds(control);
    const platform::Bitmap& own = form->Canvas();
    const auto inside = [](const Rect& r, Point p) { return r.Contains(p); };
    // The ring's colours, read where its bands lie on the middle of its top side.
    const int mid = (control.left + control.right) / 2;
    std::vector<Color> bands;
    for (int y = ring.top; y < control.top; ++y) bands.push_back(shown.Pixel(mid, y));
    if (bands.size() < 2) return ::testing::AssertionFailure() << "the ring is narrower than 2 pixels";
    std::vector<Color> colours;
    for (Color c : bands)
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    // Every pixel of the ring is one of its colours, and no pixel is left out.
    for (int y = ring.top; y < ring.bottom; ++y)
        for (int x = ring.left; x < ring.right; ++x) {
            if (inside(control, Point{x, y}) || !inside(shown.Bounds(), Point{x, y})) continue;
            if (std::find(colours.begin(), colours.end(), shown.Pixel(x, y)) == colours.end())
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not the ring's";
        }
    const auto best = [&](Color c) {
        double most = 0;
        for (Color band : colours) most = std::max(most, Contrast(band, c));
        return most;
    };
    const auto check = [&](Point p, const platform::Bitmap& from, const char* what) -> ::testing::AssertionResult {
        if (!inside(from.Bounds(), p)) return ::testing::AssertionSuccess();
        const double ratio = best(from.Pixel(p.x, p.y));
        if (ratio < 3.0)
            return ::testing::AssertionFailure()
                   << what << " pixel (" << p.x << ", " << p.y << ") stands out only " << ratio << ":1";
        return ::testing::AssertionSuccess();
    };
    for (int y = ring.top - 1; y <= ring.bottom; ++y)
        for (int x = ring.left - 1; x <= ring.right; ++x) {
            const Point p{x, y};
            const bool in_ring = inside(ring, p) && !inside(control, p);
            const bool beside_outside = !inside(ring, p);
            const bool beside_inside =
                inside(control, p) &&
                !inside(Rect{control.left + 1, control.top + 1, control.right - 1, control.bottom - 1}, p);
            if (in_ring) {
                if (auto r = check(p, own, "covered"); !r) return r;
            } else if (beside_outside || beside_inside) {
                if (auto r = check(p, shown, "beside"); !r) return r;
            }
        }
    return ::testing::AssertionSuccess();
}

TEST_F(KeyboardTest, TheRingStandsOutOnEveryControlOfEveryScreenAndLeavesTheWindowsOwnPixels) {
    const auto visit_all = [&](const platform::Form* form) {
        const std::size_t count = backend.Focus().controls.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Rect control = backend.Focus().controls[static_cast<std::size_t>(backend.Focus().focused)].bounds;
            SCOPED_TRACE(Focused());
            EXPECT_TRUE(RingStandsOut(form, Screen(form), control));
            // Outside the ring the window shows its own pixels.
            const Rect ring = platform::FocusRingBounds(control);
            const platform::Bitmap& shown = Screen(form);
            for (const Rect& part :
                 {Rect{0, 0, shown.Width(), ring.top}, Rect{0, ring.bottom, shown.Width(), shown.Height()}})
                EXPECT_TRUE(SameIn(shown, form->Canvas(), part.Intersect(shown.Bounds())));
            Key(kTab);
        }
    };
    Key(kTab);
    visit_all(Form1);
    PlayByKeyboard({0, 0, 0, 0});
    visit_all(FormPlus);
    Solve();
    // The clicks hid the ring; the reward has the focus, and Tab shows it there.
    Key(kTab);
    ASSERT_EQ(Focused(), "next sum");
    EXPECT_TRUE(RingStandsOut(FormPlus, Screen(FormPlus), backend.Focus().controls[0].bounds));
    TabTo("close");
    Key(kEnter);
    TabTo("Take away");
    Key(kEnter);
    TabTo("Play");
    Key(kEnter);
    ASSERT_EQ(Focused(), "close");
    const Rect close = platform::FocusLayer::kFrameClose;
    EXPECT_TRUE(RingStandsOut(Formminus, Screen(Formminus), close));
}

// A button is called by the very word painted on it, in the program's language.
TEST_F(KeyboardTest, ControlNamesComeInTheProgramsLanguageAsThePicturesWords) {
    const platform::Catalogue german = BuiltInBundle("de").messages;
    app->SetCatalogue(german);
    Key(kTab);
    const char* painted[] = {"Adding", "Take away", "Play", "Exit"};
    ASSERT_EQ(Names().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Names()[i], german.Translate(platform::Text{"menu", painted[i]}));
        EXPECT_NE(Names()[i], painted[i]);
    }
}

}  // namespace
}  // namespace countup_test
