// The event loop on the headless backend: order of input, paints and timers,
// the click rule of hot zones and window backgrounds, keys, and errors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/error.h"
#include "tests/loop/test_form.h"

using loop_test::TestForm;
using platform::KeyStroke;
using platform::MouseButton;
using platform::Point;
using platform::SpecialKey;
using Log = std::vector<std::string>;

namespace {

// Each test starts with the test form created, shown and painted once. Its log and times are then
// emptied, so only what the test itself causes is recorded.
class LoopTest : public ::testing::Test {
protected:
    // RunUntilIdle lets the first paint run before the logs are cleared. Without it, a leftover
    // "paint" would show up in the first log a test reads.
    void SetUp() override {
        app.CreateForm(form);
        app.ShowMainForm();
        app.RunUntilIdle();
        form->log.clear();
        form->times.clear();
    }
    platform::WindowHandle W() const { return form->Handle(); }

    // The backend is declared before the application because members are built in declaration
    // order and app is built on it.
    platform::HeadlessBackend backend;
    platform::Application app{backend};
    TestForm* form = nullptr;
};

// Hiding and showing again leaves the whole window waiting for a paint, and the timer becomes due
// at 100 ms while the clock is already at 500. The expected log shows the loop serves the pending
// paint before the overdue tick.
TEST_F(LoopTest, PendingPaintComesBeforeADueTimer) {
    platform::Timer timer(app, 100);
    // The handler disarms its own timer, so the tick is logged once and RunUntilIdle has nothing
    // left to wait for.
    timer.OnTimer = [&] {
        form->Note("tick");
        timer.SetEnabled(false);
    };
    form->Hide();
    form->Show();  // the whole window needs painting again
    timer.SetEnabled(true);
    backend.Sleep(500);  // the tick is long overdue by the time the loop turns
    app.RunUntilIdle();
    EXPECT_EQ(form->log, (Log{"paint", "tick"}));
}

// The timer is armed at 0 with a 100 ms interval. It is armed again at 60, and the single tick is
// still logged at 100, not at 160.
TEST_F(LoopTest, TimerFiresOncePerArmingAndArmingAgainDoesNotRestartTheCount) {
    platform::Timer timer(app, 100);
    timer.OnTimer = [&] {
        form->Note("tick");
        timer.SetEnabled(false);
    };
    timer.SetEnabled(true);
    // RunUntil(60) stops the loop at virtual time 60, before the interval has run out.
    app.RunUntil(60);
    timer.SetEnabled(true);  // armed already: the count goes on from 0
    app.RunUntilIdle();
    EXPECT_EQ(form->log, (Log{"tick"}));
    EXPECT_EQ(form->times, (std::vector<std::int64_t>{100}));
}

// The first click's handler blocks for 1000 ms of virtual time. The click, key and press posted at
// 300 to 800 ms wait in the queue and are handled afterwards in the order they were posted.
TEST_F(LoopTest, InputMadeDuringALongHandlerIsHandledAfterwardsInOrder) {
    // on_click runs inside the zone's click handler, after "click" has been noted, so the wait
    // starts mid-click.
    form->on_click = [&] { app.Wait(1000); };
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 0);
    backend.PostClick(W(), {50, 50}, MouseButton::Left, 300);  // background
    backend.PostKey(KeyStroke{SpecialKey::None, 'x', false}, 400);
    backend.PostMouseDown(W(), {15, 15}, MouseButton::Left, 700);
    backend.PostMouseUp(W(), {15, 15}, MouseButton::Left, 800);
    app.RunUntilIdle();
    EXPECT_EQ(form->Input(),
              (Log{"down left", "click", "up left", "background", "key x", "down left", "click", "up left"}));
    // The handlers of the queued input ran once the first click's wait was over.
    EXPECT_EQ(form->times[3], 1000);
}

// Presses come at 1000, 1080, 1160 and 1240 ms on the same point. They pair into two double
// clicks, so only the first and third press give a click.
TEST_F(LoopTest, QuickPressesMakeOneClickForEachOddPress) {
    for (int i = 0; i < 4; ++i) backend.PostClick(W(), {15, 15}, MouseButton::Left, 1000 + 80 * i);
    app.RunUntilIdle();
    // Every press and release reaches the zone; the second and fourth press of
    // the run are the second of a double click and make no click.
    EXPECT_EQ(form->Input(), (Log{"down left", "click", "up left", "down left", "up left", "down left", "click",
                                  "up left", "down left", "up left"}));
}

// The second press is 600 ms after the first, and the third is only 100 ms later but 10 px off on
// each axis. Both count as fresh single clicks, so three clicks are counted.
TEST_F(LoopTest, PressesFarApartInTimeOrPlaceAreSingleClicks) {
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 1000);
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 1600);  // too late for a double click
    backend.PostClick(W(), {25, 25}, MouseButton::Left, 1700);  // too far
    app.RunUntilIdle();
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "click"), 3);
}

// One press and one release of the same button, 100 ms apart, with the form's input log expected
// afterwards.
struct ReleaseCase {
    const char* name;
    MouseButton button;
    Point press;
    Point release;
    Log expected;
};

class ReleaseTest : public LoopTest, public ::testing::WithParamInterface<ReleaseCase> {};

// A single press rules out any double-click effect, so only the capture rule decides where the
// release goes.
TEST_P(ReleaseTest, ReleaseGoesWhereTheRuleSays) {
    const ReleaseCase& c = GetParam();
    backend.PostMouseDown(W(), c.press, c.button, 1000);
    backend.PostMouseUp(W(), c.release, c.button, 1100);
    app.RunUntilIdle();
    EXPECT_EQ(form->Input(), c.expected);
}

// Each case's name becomes the suffix of its test name. "LeftJustOutsideTheEdge" at x = 30 shows
// that the zone set by FromSize(10, 10, 20, 20) ends before 30.
INSTANTIATE_TEST_SUITE_P(
    Rule, ReleaseTest,
    ::testing::Values(
        ReleaseCase{"LeftInside", MouseButton::Left, {15, 15}, {29, 29}, {"down left", "click", "up left"}},
        // The zone keeps the left button: the release comes back to it, but no click.
        ReleaseCase{"LeftDraggedAway", MouseButton::Left, {15, 15}, {60, 60}, {"down left", "up left"}},
        ReleaseCase{"LeftDraggedOutOfTheWindow", MouseButton::Left, {15, 15}, {-40, 500}, {"down left", "up left"}},
        ReleaseCase{"LeftJustOutsideTheEdge", MouseButton::Left, {15, 15}, {30, 15}, {"down left", "up left"}},
        ReleaseCase{"RightInside", MouseButton::Right, {15, 15}, {16, 16}, {"down right", "up right"}},
        // Other buttons are not captured: a release elsewhere never reaches the zone.
        ReleaseCase{"RightDraggedAway", MouseButton::Right, {15, 15}, {60, 60}, {"down right"}},
        ReleaseCase{"MiddleInside", MouseButton::Middle, {15, 15}, {15, 15}, {"down middle", "up middle"}},
        ReleaseCase{"BackgroundClick", MouseButton::Left, {60, 60}, {70, 40}, {"background"}},
        // The background keeps the button too; released over a zone it is still its click.
        ReleaseCase{"BackgroundReleasedOverZone", MouseButton::Left, {60, 60}, {15, 15}, {"background"}},
        ReleaseCase{"BackgroundReleasedOutside", MouseButton::Left, {60, 60}, {160, 60}, {}},
        ReleaseCase{"RightOnBackground", MouseButton::Right, {60, 60}, {60, 60}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// An invisible zone takes no part in hit testing. The press and release reach the form background
// as a plain background click, with no down or up entries.
TEST_F(LoopTest, HiddenZoneIsBackground) {
    form->Zone.SetVisible(false);
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 1000);
    app.RunUntilIdle();
    EXPECT_EQ(form->Input(), (Log{"background"}));
}

// One keystroke and the text it should deliver.
struct KeyCase {
    const char* name;
    KeyStroke key;
    const char* typed;  // nullptr: no key press reaches the window
};

class KeyTest : public LoopTest, public ::testing::WithParamInterface<KeyCase> {};

// One posted keystroke should give either one "key" entry with the typed text or nothing at all.
TEST_P(KeyTest, OnlyStrokesThatTypeACharacterReachTheWindow) {
    backend.PostKey(GetParam().key, 1000);
    app.RunUntilIdle();
    const Log expected = GetParam().typed ? Log{std::string("key ") + GetParam().typed} : Log{};
    EXPECT_EQ(form->Input(), expected);
}

// Enter, Escape and Backspace arrive as the control characters CR, ESC and BS. Tab, Alt+letter,
// arrows, function keys and lone modifiers deliver nothing.
INSTANTIATE_TEST_SUITE_P(Strokes, KeyTest,
                         ::testing::Values(KeyCase{"Letter", {SpecialKey::None, 'a', false}, "a"},
                                           KeyCase{"Digit", {SpecialKey::None, '7', false}, "7"},
                                           KeyCase{"Space", {SpecialKey::None, ' ', false}, " "},
                                           KeyCase{"Punctuation", {SpecialKey::None, '?', false}, "?"},
                                           KeyCase{"Enter", {SpecialKey::Enter, 0, false}, "\r"},
                                           KeyCase{"Escape", {SpecialKey::Escape, 0, false}, "\x1b"},
                                           KeyCase{"Backspace", {SpecialKey::Backspace, 0, false}, "\b"},
                                           KeyCase{"Tab", {SpecialKey::Tab, 0, false}, nullptr},
                                           KeyCase{"AltLetter", {SpecialKey::None, 'a', true}, nullptr},
                                           KeyCase{"Arrow", {SpecialKey::Arrow, 0, false}, nullptr},
                                           KeyCase{"FunctionKey", {SpecialKey::Function, 0, false}, nullptr},
                                           KeyCase{"Shift", {SpecialKey::Modifier, 0, false}, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

// The error thrown from the click handler becomes one message box. It carries the error's text,
// has the form as parent and the application's title. The click at 5000 is then still handled.
TEST_F(LoopTest, AFailingHandlerIsReportedAndTheLoopGoesOn) {
    form->on_click = [] { throw platform::Error("the picture could not be drawn"); };
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 1000);
    backend.PostClick(W(), {50, 50}, MouseButton::Left, 5000);
    app.RunUntilIdle();
    // ASSERT rather than EXPECT, so that indexing Messages()[0] below happens only when a message
    // exists.
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(backend.Messages()[0].text, "the picture could not be drawn");
    EXPECT_EQ(backend.Messages()[0].parent, W());
    EXPECT_EQ(backend.Messages()[0].title, app.Title());
    EXPECT_EQ(form->Input().back(), "background");
}

// The click handler waits until 2000 and then shows a box. The click posted at 1500 is dropped,
// while the one at 3000 is handled as a background click.
TEST_F(LoopTest, AMessageBoxSwallowsInputMadeWhileItWasUp) {
    form->on_click = [&] {
        app.Wait(1000);
        app.ShowMessage("something went wrong");
    };
    backend.PostClick(W(), {15, 15}, MouseButton::Left, 1000);
    backend.PostClick(W(), {50, 50}, MouseButton::Left, 1500);  // before the box closed
    backend.PostClick(W(), {50, 50}, MouseButton::Left, 3000);  // after it
    app.RunUntilIdle();
    EXPECT_EQ(form->Input(), (Log{"down left", "click", "up left", "background"}));
}

// Each ProcessMessages handles the queued move. The hand cursor shows only while the pointer is
// over a visible zone.
TEST_F(LoopTest, HandCursorOverVisibleZonesOnly) {
    backend.PostMouseMove(W(), {15, 15});
    app.ProcessMessages();
    EXPECT_TRUE(backend.HandCursor());
    backend.PostMouseMove(W(), {50, 50});
    app.ProcessMessages();
    EXPECT_FALSE(backend.HandCursor());
    form->Zone.SetVisible(false);
    backend.PostMouseMove(W(), {15, 15});
    app.ProcessMessages();
    EXPECT_FALSE(backend.HandCursor());
}

}  // namespace
