// The main menu on the headless backend: what it shows for each choice, and what
// its hot zones, keys and repaints do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Unitimage.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "menu/mainUnit.h"
#include "menu/menu_layout.h"
#include "minus/Unitminus.h"
#include "platform/text.h"
#include "tests/screens/program_fixture.h"

namespace {

using countup_test::DrawnOver;
using countup_test::Middle;
using countup_test::ProgramTest;
using countup_test::SameIn;
using platform::Point;
using platform::Rect;

// The close button of the exercise screen.
const Point kExerciseClose = Middle(layout::kClose);

// The credit line's rectangle: its top-left corner is kCreditAt and its size comes from
// MeasureText, so the box follows whatever the text measures. ShowsMenuFor and the credit-line
// test both use it.
Rect CreditBox() {
    const platform::Size size = platform::MeasureText(menu_layout::kCreditLine);
    return Rect::FromSize(menu_layout::kCreditAt.x, menu_layout::kCreditAt.y, size.width, size.height);
}

class MenuTest : public ProgramTest {
protected:
    // The menu as it must look for `mode`, built from the library pictures alone;
    // the credit line is left out (see CreditLine*).
    static platform::Bitmap ExpectedMenu(int mode) {
        // A copy of the decoded background, with each picture then drawn over it at its layout
        // point. Mode 1 picks Imageplup, Imagemindn and the Imageplus caption; any other value of
        // `mode` picks the other three.
        platform::Bitmap menu = FormImage->Imgmain.Pixels();
        const bool plus = mode == 1;
        menu = DrawnOver(menu, plus ? FormImage->Imageplup : FormImage->Imagepldn, menu_layout::kPlusMarkAt);
        menu = DrawnOver(menu, plus ? FormImage->Imagemindn : FormImage->Imageminup, menu_layout::kMinusMarkAt);
        return DrawnOver(menu, plus ? FormImage->Imageplus : FormImage->Imageminus, menu_layout::kCaptionAt);
    }

    // Every pixel of the menu but those of the credit line.
    ::testing::AssertionResult ShowsMenuFor(int mode) const {
        const platform::Bitmap expected = ExpectedMenu(mode);
        const platform::Bitmap& shown = Screen(Form1);
        const Rect credit = CreditBox();
        // Four strips that cover the 800 x 600 menu except the credit box: above it, below it, and
        // left and right of it. Each Rect is given as left, top, right, bottom. For a box from
        // (100, 500) to (300, 520), the strips are {0,0,800,500}, {0,520,800,600}, {0,500,100,520}
        // and {300,500,800,520}.
        const Rect around[] = {
            {0, 0, 800, credit.top},
            {0, credit.bottom, 800, 600},
            {0, credit.top, credit.left, credit.bottom},
            {credit.right, credit.top, 800, credit.bottom},
        };
        for (const Rect& part : around)
            if (auto same = SameIn(shown, expected, part); !same) return same;
        return ::testing::AssertionSuccess();
    }
};

// One menu case: the zones clicked in order after a fresh start, and the mode those clicks must
// leave.
struct Choice {
    const char* name;
    std::vector<Rect> zones_clicked;
    int mode;
};

// Covers the start state, one change, a change back, and the same choice made twice.
const Choice kChoices[] = {
    {"at start", {}, 1},
    {"minus chosen", {menu_layout::kMinus}, 2},
    {"minus, then plus again", {menu_layout::kMinus, menu_layout::kPlus}, 1},
    {"minus twice", {menu_layout::kMinus, menu_layout::kMinus}, 2},
};

TEST_F(MenuTest, ShowsTheMarksAndCaptionOfTheChosenOperation) {
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.name);
        // A fresh program for each case, so the clicks of one case do not carry into the next.
        RestartProgram();
        for (const Rect& zone : c.zones_clicked) Click(Form1, Middle(zone));
        EXPECT_EQ(Mode, c.mode);
        EXPECT_TRUE(ShowsMenuFor(c.mode));
        // Choosing opens nothing.
        EXPECT_EQ(backend.VisibleWindows().size(), 1u);
    }
}

// The first round clicks plus while already in mode 1, the start mode. The second round clicks
// minus twice. Each second click must leave the mode and every pixel as they were.
TEST_F(MenuTest, ChoosingTheChosenOperationAgainChangesNothing) {
    for (const Rect& zone : {menu_layout::kPlus, menu_layout::kMinus}) {
        Click(Form1, Middle(zone));
        const int mode = Mode;
        const platform::Bitmap before = Screen(Form1);
        Click(Form1, Middle(zone));
        EXPECT_EQ(Mode, mode);
        EXPECT_TRUE(Screen(Form1).SamePixels(before)) << "mode " << mode;
    }
}

// `acted` reports whether the click on `zone` had its effect. `mode_before` is chosen so that the
// effect is a real change: plus from mode 2, minus from mode 1, and Play in mode 2 so that it
// opens the subtraction window.
struct ZoneCase {
    const char* name;
    Rect zone;
    int mode_before;
    std::function<bool()> acted;
};

TEST_F(MenuTest, EachZoneActsOnItsWholeRectangleAndNowhereElse) {
    // Exit captures `this` to reach the fixture's app; the other lambdas read only globals.
    const ZoneCase zones[] = {
        {"plus", menu_layout::kPlus, 2, [] { return Mode == 1; }},
        {"minus", menu_layout::kMinus, 1, [] { return Mode == 2; }},
        {"play", menu_layout::kPlay, 2, [] { return Formminus->Visible(); }},
        {"exit", menu_layout::kExit, 1, [this] { return app->Terminated(); }},
    };
    for (const ZoneCase& z : zones) {
        const Rect r = z.zone;
        // Edge probes, with right and bottom exclusive. For a Rect {10,20,50,40}, the points
        // (10,20) and (49,39) must act, while (9,20) and (49,40) must not.
        const struct {
            Point at;
            bool inside;
        } points[] = {
            {{r.left, r.top}, true},
            {{r.right - 1, r.bottom - 1}, true},
            {{r.left - 1, r.top}, false},
            {{r.right - 1, r.bottom}, false},
        };
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << z.name << " at " << p.at.x << ", " << p.at.y);
            // A fresh program per probe, because a probe inside the zone changes the mode, opens a
            // window or ends the program.
            RestartProgram();
            Mode = z.mode_before;
            // Hovering first: the hand cursor must show at exactly the points where a click acts.
            backend.PostMouseMove(Form1->Handle(), p.at);
            Settle();
            EXPECT_EQ(backend.HandCursor(), p.inside);
            Click(Form1, p.at);
            EXPECT_EQ(z.acted(), p.inside);
        }
    }
}

TEST_F(MenuTest, DoubleClickOnPlayActsOnceAndATripleClickTwice) {
    // The second press of a double click still brings the menu to the front; only
    // a second Play would bring the subtraction window back in front of it.
    const struct {
        int clicks;
        bool subtraction_in_front;
    } cases[] = {{1, true}, {2, false}, {3, true}};
    // One press is one Play. The second press of a double click only brings the menu forward. A
    // third press is a new Play, so it brings the subtraction window back in front.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicks << " quick clicks");
        RestartProgram();
        Click(Form1, Middle(menu_layout::kMinus));
        Clicks(Form1, Middle(menu_layout::kPlay), c.clicks);
        EXPECT_TRUE(OnScreen(Formminus));
        EXPECT_EQ(FrontForm() == Formminus, c.subtraction_in_front);
    }
}

TEST_F(MenuTest, KeysDoNothing) {
    using platform::KeyStroke;
    using platform::SpecialKey;
    // Letters, digits, space, the plus and minus signs, Enter, Escape, Backspace, an arrow, a
    // function key, and 'x' with the last field set.
    const KeyStroke keys[] = {
        {SpecialKey::None, 'a', false}, {SpecialKey::None, '1', false},   {SpecialKey::None, '2', false},
        {SpecialKey::None, ' ', false}, {SpecialKey::None, '+', false},   {SpecialKey::None, '-', false},
        {SpecialKey::Enter, 0, false},  {SpecialKey::Escape, 0, false},   {SpecialKey::Backspace, 0, false},
        {SpecialKey::Arrow, 0, false},  {SpecialKey::Function, 0, false}, {SpecialKey::None, 'x', true},
    };
    // Tab types nothing but shows the keyboard's focus ring (keyboard_access_tests.cpp).
    for (int mode : {1, 2}) {
        // There is no restart between the two modes: the second round's click on minus changes
        // from mode 1 to mode 2 before the keys are pressed.
        Click(Form1, Middle(mode == 1 ? menu_layout::kPlus : menu_layout::kMinus));
        const platform::Bitmap before = Screen(Form1);
        for (const KeyStroke& key : keys) Press(key);
        EXPECT_EQ(Mode, mode);
        EXPECT_TRUE(Screen(Form1).SamePixels(before));
        EXPECT_EQ(backend.VisibleWindows().size(), 1u);
        EXPECT_FALSE(app->Terminated());
    }
}

TEST_F(MenuTest, PlayWithAdditionShowsTheExerciseScreenThenArmsItsTimer) {
    // The click is posted and one ProcessMessages pass is run; by the end of that pass the
    // exercise screen must be in front with its timer running.
    backend.PostClick(Form1->Handle(), Middle(menu_layout::kPlay));
    app->ProcessMessages();
    EXPECT_TRUE(OnScreen(FormPlus));
    EXPECT_EQ(FrontForm(), FormPlus);
    // The exercise screen opens exactly where the menu sits.
    EXPECT_EQ(NativeWindow(FormPlus).place, NativeWindow(Form1).place);
    EXPECT_TRUE(FormPlus->Timer1.Enabled());
    EXPECT_FALSE(OnScreen(Formminus));
    EXPECT_TRUE(OnScreen(Form1));
}

TEST_F(MenuTest, PlayWithSubtractionShowsTheSameWindowInFrontEachTime) {
    Click(Form1, Middle(menu_layout::kMinus));
    Click(Form1, Middle(menu_layout::kPlay));
    ASSERT_TRUE(OnScreen(Formminus));
    EXPECT_EQ(FrontForm(), Formminus);
    EXPECT_FALSE(OnScreen(FormPlus));
    // Play in mode 2 must leave the addition timer off.
    EXPECT_FALSE(FormPlus->Timer1.Enabled());
    const platform::WindowHandle window = Formminus->Handle();
    const Point place = NativeWindow(Formminus).place;

    // A click on the menu puts it in front; the menu stays usable around the window.
    Click(Form1, Point{100, 300});
    EXPECT_EQ(FrontForm(), Form1);
    // The second Play reuses the first window. It keeps the same handle, focus and place, and the
    // count of native windows stays at 2: the menu and this one.
    Click(Form1, Middle(menu_layout::kPlay));
    EXPECT_EQ(FrontForm(), Formminus);
    EXPECT_EQ(backend.Focused(), window);
    EXPECT_EQ(Formminus->Handle(), window);
    EXPECT_EQ(backend.WindowsCreated(), 2);
    EXPECT_EQ(NativeWindow(Formminus).place, place);
}

TEST_F(MenuTest, RepaintAfterAWindowCloses) {
    // The subtraction window covered this much of the menu (menu coordinates,
    // 544 x 375 centred on a 1280 x 1024 screen); it cuts through both marks.
    const Rect covered = Rect::FromSize(128, 112, 544, 375);
    const struct {
        const char* name;
        std::vector<Rect> zones_before_play;
        int mode;
        Rect uncovered;  // empty: the whole menu
    } cases[] = {
        {"exercise screen closed", {menu_layout::kMinus, menu_layout::kPlus}, 1, {}},
        {"subtraction window closed", {menu_layout::kMinus}, 2, covered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartProgram();
        for (const Rect& zone : c.zones_before_play) Click(Form1, Middle(zone));
        Click(Form1, Middle(menu_layout::kPlay));
        // The exercise screen is closed by its own button. The subtraction window gets a close
        // request from the backend, and Settle lets it be handled.
        if (c.mode == 1) {
            Click(FormPlus, kExerciseClose);
        } else {
            backend.PostCloseRequest(Formminus->Handle());
            Settle();
        }
        ASSERT_EQ(backend.VisibleWindows().size(), 1u);
        // A higher present count shows that uncovering drew the menu again rather than leaving old
        // pixels in place.
        const int presents = NativeWindow(Form1).presents;
        Uncover(Form1, c.uncovered);
        EXPECT_GT(NativeWindow(Form1).presents, presents);
        EXPECT_EQ(Mode, c.mode);
        EXPECT_TRUE(ShowsMenuFor(c.mode));
    }
}

TEST_F(MenuTest, CreditLineShowsThePanelBetweenItsLetters) {
    const Rect box = CreditBox();
    // The line must stay on the white panel, where dark letters can be read.
    EXPECT_LE(box.right, menu_layout::kWhitePanel.right);
    EXPECT_LE(box.bottom, menu_layout::kWhitePanel.bottom);
    EXPECT_GE(box.left, menu_layout::kWhitePanel.left);

    // Where the letters leave a magenta sheet alone, they must leave the picture alone.
    platform::Bitmap letters(box.Width(), box.Height(), platform::kMagenta);
    platform::DrawText(letters, Point{0, 0}, menu_layout::kCreditLine);
    const platform::Bitmap& background = FormImage->Imgmain.Pixels();
    const platform::Bitmap& shown = Screen(Form1);
    int gaps = 0;
    int ink = 0;
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x) {
            const platform::Color under = background.Pixel(box.left + x, box.top + y);
            const platform::Color seen = shown.Pixel(box.left + x, box.top + y);
            // Each background pixel must sum to at least 600 over the three channels, that is, an
            // average of 200 or more per channel.
            ASSERT_GE(under.r + under.g + under.b, 3 * 200) << "panel too dark at " << x << ", " << y;
            if (letters.Pixel(x, y) == platform::kMagenta) {
                ++gaps;
                // At a gap, the screen must show the background pixel exactly.
                ASSERT_EQ(seen, under) << "gap at " << box.left + x << ", " << box.top + y;
            } else if (seen.r + seen.g + seen.b < 3 * 100) {
                ++ink;
            }
        }
    // More than half the box must be gaps, and more than 100 pixels ink, so the text is neither
    // missing nor a solid block.
    EXPECT_GT(gaps, box.Width() * box.Height() / 2);
    EXPECT_GT(ink, 100);
}

}  // namespace
