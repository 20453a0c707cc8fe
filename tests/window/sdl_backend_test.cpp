// The SDL backend on a real X server: where windows land and what they show,
// which window and point input is reported for, how presses are counted, which
// strokes keys give, what stays on top and what a message box swallows.
// Every case runs with no window manager and again under openbox.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "backend_fixture.h"

namespace window_test {
namespace {

using platform::Event;
using platform::KeyStroke;
using platform::MouseButton;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::SpecialKey;
using platform::WindowOptions;

WindowOptions ScreenOptions(const std::string& title, Size size = Size{800, 600}) {
    WindowOptions o;
    o.title = title;
    o.client = size;
    return o;
}

std::string Describe(const Events& events) {
    std::ostringstream s;
    for (const Event& e : events) {
        s << "[kind " << static_cast<int>(e.kind) << " window " << e.window << " pos " << e.pos.x << "," << e.pos.y
          << " button " << static_cast<int>(e.button) << " clicks " << e.clicks << " special "
          << static_cast<int>(e.key.special) << " text " << static_cast<unsigned>(e.key.text) << " alt " << e.key.alt
          << "] ";
    }
    return s.str();
}

// ---------------------------------------------------------------- placement

struct PlacementCase {
    const char* name;
    bool framed;
    Size size;  // outer size for the framed window, client size otherwise
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class Placement : public BackendTest, public ::testing::WithParamInterface<PlacementCase> {};

// The outer top-left corner lands at the centred place and the client area shows
// the window's pixels exactly, with nothing of them outside it.
TEST_P(Placement, PixelsLandExactlyAtTheCentredPlace) {
    const PlacementCase& c = GetParam();
    const Shot before = ScreenShot();
    WindowOptions o = ScreenOptions(std::string("placement ") + c.name, c.size);
    o.framed = c.framed;
    o.outer_size = c.framed;
    const platform::WindowHandle w = ShowPatternWindow(o);
    CollectFor(300);

    const Extents frame = FrameExtents(WindowIdByTitle(o.title));
    const Size client{c.size.width - (c.framed ? frame.left + frame.right : 0),
                      c.size.height - (c.framed ? frame.top + frame.bottom : 0)};
    const Point place = platform::CentredPlace(backend_->ScreenSize(), c.size);
    const Point origin{place.x + frame.left, place.y + frame.top};
    EXPECT_EQ(backend_->OuterSize(w), c.size);

    const Shot shot = ScreenShot();
    EXPECT_EQ(FirstPatternMismatch(shot, origin, Rect{0, 0, client.width, client.height}), "");
    // Just outside the outer edges the screen is as it was.
    const Rect outer = Rect::FromSize(place.x, place.y, c.size.width, c.size.height);
    for (int x = outer.left - 1; x <= outer.right; ++x) {
        for (int y : {outer.top - 1, outer.bottom}) EXPECT_EQ(shot.At(x, y), before.At(x, y)) << x << "," << y;
    }
    for (int y = outer.top; y < outer.bottom; ++y) {
        for (int x : {outer.left - 1, outer.right}) EXPECT_EQ(shot.At(x, y), before.At(x, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         ::testing::Values(PlacementCase{"screen", false, Size{800, 600}},
                                           PlacementCase{"framed", true, Size{544, 375}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Drawing part of a window changes that part only.
TEST_F(BackendTest, PresentCopiesOnlyTheGivenArea) {
    const WindowOptions o = ScreenOptions("present area");
    const platform::WindowHandle w = ShowPatternWindow(o);
    platform::Bitmap changed = Pattern(800, 600);
    changed.Fill(Rect{0, 0, 800, 600}, platform::kMagenta);
    backend_->Present(w, changed, Rect{100, 50, 130, 70});
    CollectFor(100);
    const Shot shot = ScreenShot();
    const Point origin = CentredScreenPoint(Size{800, 600}, Point{0, 0});
    for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 800; x += 3) {
            const bool inside = Rect{100, 50, 130, 70}.Contains(Point{x, y});
            ASSERT_EQ(shot.At(origin.x + x, origin.y + y), inside ? platform::kMagenta : PatternAt(x, y))
                << x << "," << y;
        }
    }
}

// ---------------------------------------------------------------- mouse

TEST_F(BackendTest, ButtonsReachTheWindowAtTheirClientPoint) {
    const platform::WindowHandle w = ShowPatternWindow(ScreenOptions("buttons"));
    const Point screen = CentredScreenPoint(Size{800, 600}, Point{455 + 10, 85 + 20});
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1 click 3"));
    const Events events = Collect([](const Events& got) { return OfKind(got, Event::Kind::MouseUp).size() == 2; });
    const Events downs = OfKind(events, Event::Kind::MouseDown);
    const Events ups = OfKind(events, Event::Kind::MouseUp);
    ASSERT_EQ(downs.size(), 2u) << Describe(events);
    ASSERT_EQ(ups.size(), 2u) << Describe(events);
    const MouseButton buttons[] = {MouseButton::Left, MouseButton::Right};
    for (int i = 0; i < 2; ++i) {
        for (const Event& e : {downs[i], ups[i]}) {
            EXPECT_EQ(e.window, w);
            EXPECT_EQ(e.pos, (Point{465, 105}));
            EXPECT_EQ(e.button, buttons[i]);
        }
    }
}

// The release after a left press belongs to the pressed window wherever the
// pointer went, in that window's coordinates, and so do the moves in between.
TEST_F(BackendTest, ReleaseGoesToThePressedWindowInItsCoordinates) {
    const platform::WindowHandle left = ShowPatternWindowAt(ScreenOptions("left", Size{200, 200}), Point{100, 100});
    const platform::WindowHandle right = ShowPatternWindowAt(ScreenOptions("right", Size{200, 200}), Point{400, 100});
    CollectFor(100);
    for (const auto& [from, to, pressed, expected_up] :
         {std::tuple{Point{150, 150}, Point{450, 160}, left, Point{350, 60}},
          std::tuple{Point{450, 160}, Point{150, 150}, right, Point{-250, 50}},
          std::tuple{Point{150, 150}, Point{330, 400}, left, Point{230, 300}}}) {
        SCOPED_TRACE("released at " + std::to_string(to.x) + "," + std::to_string(to.y));
        ASSERT_TRUE(Xdo("mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1 " +
                        "mousemove " + std::to_string(to.x) + " " + std::to_string(to.y) + " mouseup 1"));
        const Events events = Collect([](const Events& got) { return !OfKind(got, Event::Kind::MouseUp).empty(); });
        const Events downs = OfKind(events, Event::Kind::MouseDown);
        const Events ups = OfKind(events, Event::Kind::MouseUp);
        ASSERT_EQ(downs.size(), 1u) << Describe(events);
        ASSERT_EQ(ups.size(), 1u) << Describe(events);
        EXPECT_EQ(downs[0].window, pressed);
        EXPECT_EQ(ups[0].window, pressed) << Describe(events);
        EXPECT_EQ(ups[0].pos, expected_up) << Describe(events);
        // The moves while the button is down; after the release they belong to
        // whatever lies under the pointer again.
        Events held;
        for (const Event& e : events) {
            if (e.kind == Event::Kind::MouseUp) break;
            if (e.kind == Event::Kind::MouseMove) held.push_back(e);
        }
        ASSERT_FALSE(held.empty()) << Describe(events);
        for (const Event& e : held) EXPECT_EQ(e.window, pressed) << Describe(events);
        EXPECT_EQ(held.back().pos, expected_up) << Describe(events);
        CollectFor(600);  // so the next press starts a new count
    }
}

// Two quick presses a few pixels apart but on two windows side by side are two
// single clicks, as the headless backend counts them: a double click belongs to
// one window.
TEST_F(BackendTest, AQuickPressOnTheNextWindowIsNoDoubleClick) {
    const platform::WindowHandle left = ShowPatternWindowAt(ScreenOptions("left", Size{200, 200}), Point{100, 100});
    const platform::WindowHandle right = ShowPatternWindowAt(ScreenOptions("right", Size{200, 200}), Point{300, 100});
    CollectFor(100);
    ASSERT_TRUE(Xdo("mousemove 298 150 click 1 mousemove 301 150 click 1"));
    const Events events = Collect([](const Events& got) { return OfKind(got, Event::Kind::MouseUp).size() == 2; });
    const Events downs = OfKind(events, Event::Kind::MouseDown);
    ASSERT_EQ(downs.size(), 2u) << Describe(events);
    EXPECT_EQ(downs[0].window, left) << Describe(events);
    EXPECT_EQ(downs[1].window, right) << Describe(events);
    EXPECT_EQ(downs[0].clicks, 1) << Describe(events);
    EXPECT_EQ(downs[1].clicks, 1) << Describe(events);
}

// Presses are counted from the X server's times: a slow pair made while the
// program was busy stays two single presses, a quick one is a double click.
TEST_F(BackendTest, PressCountsFollowTheServerClock) {
    ShowPatternWindow(ScreenOptions("counts"));
    const Point spot = CentredScreenPoint(Size{800, 600}, Point{400, 300});
    const Point far = CentredScreenPoint(Size{800, 600}, Point{440, 300});
    const std::string at = std::to_string(spot.x) + " " + std::to_string(spot.y);
    const std::string at_far = std::to_string(far.x) + " " + std::to_string(far.y);
    struct Case {
        const char* name;
        std::string script;  // shell commands that make the presses
        bool while_busy;     // made while the program holds its thread
        std::vector<int> counts;
    };
    const std::vector<Case> cases = {
        {"three quick presses", "xdotool mousemove " + at + " click --repeat 3 --delay 50 1", false, {1, 2, 3}},
        {"slow pair while busy", "xdotool mousemove " + at + " click 1; sleep 0.8; xdotool click 1", true, {1, 1}},
        {"quick pair while busy", "xdotool mousemove " + at + " click --repeat 2 --delay 100 1", true, {1, 2}},
        {"quick pair far apart",
         "xdotool mousemove " + at + " click 1 mousemove " + at_far + " click 1",
         false,
         {1, 1}},
        {"left then right", "xdotool mousemove " + at + " click 1 click 3", false, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.while_busy) {
            ASSERT_EQ(Shell("(sleep 0.1; " + c.script + ") >/dev/null 2>&1 &"), 0);
            backend_->Sleep(1500);
        } else {
            ASSERT_EQ(Shell(c.script), 0);
        }
        const std::size_t want = c.counts.size();
        const Events events =
            Collect([want](const Events& got) { return OfKind(got, Event::Kind::MouseUp).size() == want; });
        std::vector<int> counts;
        for (const Event& e : OfKind(events, Event::Kind::MouseDown)) counts.push_back(e.clicks);
        EXPECT_EQ(counts, c.counts) << Describe(events);
        backend_->Sleep(600);
        CollectFor(50);
    }
}

// ---------------------------------------------------------------- keys

bool SameStroke(const KeyStroke& a, const KeyStroke& b) {
    if (a.special != b.special) return false;
    // A modifier's own stroke says nothing about the modifiers held.
    if (a.special == SpecialKey::Modifier) return true;
    return a.text == b.text && a.alt == b.alt;
}

// Every key the user strikes gives exactly one stroke: typing keys with their
// character (held Alt marked), the others with what they are.
TEST_F(BackendTest, EachKeyGivesOneStroke) {
    const platform::WindowHandle w = ShowPatternWindow(ScreenOptions("keys"));
    const KeyStroke mod{SpecialKey::Modifier};
    struct Case {
        const char* key;  // as xdotool names it
        std::vector<KeyStroke> strokes;
    };
    const std::vector<Case> cases = {
        {"a", {{SpecialKey::None, 'a'}}},
        {"7", {{SpecialKey::None, '7'}}},
        {"space", {{SpecialKey::None, ' '}}},
        {"Tab", {{SpecialKey::Tab}}},
        {"Return", {{SpecialKey::Enter}}},
        {"KP_Enter", {{SpecialKey::Enter}}},
        {"BackSpace", {{SpecialKey::Backspace}}},
        {"Escape", {{SpecialKey::Escape}}},
        {"F5", {{SpecialKey::Function}}},
        {"Left", {{SpecialKey::Arrow}}},
        {"Home", {{SpecialKey::Other}}},
        {"shift+a", {mod, {SpecialKey::None, 'A'}}},
        {"alt+b", {mod, {SpecialKey::None, 'b', true}}},
        {"super+c", {mod, {SpecialKey::None, 'c', true}}},
        {"ctrl+d", {mod, {SpecialKey::None, 4}}},
        {"ctrl+alt+d", {mod, mod, {SpecialKey::None, 4, true}}},
        {"e", {{SpecialKey::None, 'e'}}},
    };
    std::string keys;
    std::vector<KeyStroke> expected;
    for (const Case& c : cases) {
        keys += std::string(" ") + c.key;
        expected.insert(expected.end(), c.strokes.begin(), c.strokes.end());
    }
    ASSERT_TRUE(Xdo("key --delay 20" + keys));
    const Events events = Collect([](const Events& got) {
        const Events keys_got = OfKind(got, Event::Kind::Key);
        return !keys_got.empty() && keys_got.back().key.text == 'e';
    });
    const Events strokes = OfKind(events, Event::Kind::Key);
    ASSERT_EQ(strokes.size(), expected.size()) << Describe(strokes);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(SameStroke(strokes[i].key, expected[i])) << "stroke " << i << ": " << Describe({strokes[i]});
        EXPECT_EQ(strokes[i].window, w);
    }
}

// ---------------------------------------------------------------- stacking

struct StackingCase {
    const char* name;
    bool on_top;
    bool taskbar;
    int hide_show_cycles;  // a window manager may forget the state while hidden
    friend void PrintTo(const StackingCase& c, std::ostream* os) { *os << c.name; }
};

class Stacking : public BackendTest, public ::testing::WithParamInterface<StackingCase> {};

// Another program's window that opens over ours stays below it when ours is on top.
TEST_P(Stacking, OnTopWindowStaysAboveAnotherProgram) {
    if (!UnderWindowManager()) GTEST_SKIP() << "stacking of other programs is a window manager's work";
    const StackingCase& c = GetParam();
    WindowOptions o = ScreenOptions(std::string("stacking ") + c.name);
    o.on_top = c.on_top;
    o.taskbar = c.taskbar;
    const platform::WindowHandle w = ShowPatternWindow(o);
    for (int i = 0; i < c.hide_show_cycles; ++i) {
        backend_->HideWindow(w);
        CollectFor(100);
        backend_->ShowWindow(w, std::nullopt);
        ASSERT_TRUE(WaitExposed(w));
        const platform::Bitmap pattern = Pattern(800, 600);
        backend_->Present(w, pattern, pattern.Bounds());
    }
    const unsigned long id = WindowIdByTitle(o.title);
    const std::string state = NetWmState(id);
    EXPECT_EQ(state.find("_NET_WM_STATE_ABOVE") != std::string::npos, c.on_top) << state;
    EXPECT_EQ(state.find("_NET_WM_STATE_SKIP_TASKBAR") != std::string::npos, !c.taskbar) << state;

    // The other program's window lies wholly over ours.
    const std::string cover_title = std::string("cover-") + c.name;
    const std::string cover_pid = TempPath("cover.pid");
    ASSERT_EQ(Shell("xmessage -title '" + cover_title +
                    "' -geometry 400x300+400+350 cover >/dev/null 2>&1 & "
                    "echo $! > " +
                    cover_pid),
              0);
    const unsigned long cover = WindowIdByTitle(cover_title);
    backend_->Sleep(300);
    CollectFor(300);
    const Shot shot = ScreenShot();
    Shell("kill $(cat " + cover_pid + ") 2>/dev/null; rm -f " + cover_pid);
    ASSERT_NE(cover, 0ul) << "the covering window never showed";

    const Point origin = CentredScreenPoint(Size{800, 600}, Point{0, 0});
    int ours = 0;
    const Rect overlap = Rect::FromSize(400 - origin.x, 350 - origin.y, 400, 300);
    for (int y = overlap.top; y < overlap.bottom; ++y)
        for (int x = overlap.left; x < overlap.right; ++x)
            ours += shot.At(origin.x + x, origin.y + y) == PatternAt(x, y);
    if (c.on_top) {
        EXPECT_EQ(ours, overlap.Width() * overlap.Height());
    } else {
        EXPECT_LT(ours, overlap.Width() * overlap.Height() / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Stacking,
                         ::testing::Values(StackingCase{"screen", true, false, 0},
                                           StackingCase{"screen_shown_again", true, false, 2},
                                           StackingCase{"main_shown_again", true, true, 1},
                                           StackingCase{"not_on_top", false, false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---------------------------------------------------------------- icon

// The icon reaches the window manager's property pixel for pixel; a keyed icon
// is see-through where it has its key colour.
TEST_F(BackendTest, IconReachesTheWindowWithItsKeyColourSeeThrough) {
    for (const platform::DrawMode mode : {platform::DrawMode::Opaque, platform::DrawMode::Keyed}) {
        const bool keyed = mode == platform::DrawMode::Keyed;
        SCOPED_TRACE(keyed ? "keyed" : "opaque");
        WindowOptions o = ScreenOptions(keyed ? "icon keyed" : "icon opaque", Size{100, 100});
        o.taskbar = true;
        const platform::WindowHandle w = backend_->CreateWindow(o);
        platform::Bitmap icon(3, 2, platform::kMagenta);  // the bottom-left pixel gives the key
        icon.SetPixel(0, 0, platform::Color{1, 2, 3});
        icon.SetPixel(2, 0, platform::kWhite);
        icon.SetMode(mode);
        backend_->SetIcon(w, icon);
        backend_->ShowWindow(w, Point{10, 10});
        ASSERT_TRUE(WaitExposed(w));
        const std::string value =
            ShellOutput("xprop -id " + std::to_string(WindowIdByTitle(o.title)) + " -f _NET_WM_ICON 32c _NET_WM_ICON");
        const std::string magenta = keyed ? "0" : std::to_string(0xFFFF00FFu);
        const std::string want = "_NET_WM_ICON(CARDINAL) = 3, 2, " + std::to_string(0xFF010203u) + ", " + magenta +
                                 ", " + std::to_string(0xFFFFFFFFu) + ", " + magenta + ", " + magenta + ", " + magenta +
                                 "\n";
        EXPECT_EQ(value, want);
        backend_->DestroyWindow(w);
    }
}

// ---------------------------------------------------------------- message box

// Clicks and keys made on our window while the box is up are swallowed; what
// came before the box and what comes after it are not.
TEST_F(BackendTest, MessageBoxSwallowsInputMadeWhileItIsUp) {
    const platform::WindowHandle w = ShowPatternWindow(ScreenOptions("message parent"));
    const Point corner = CentredScreenPoint(Size{800, 600}, Point{20, 20});
    const std::string at = std::to_string(corner.x) + " " + std::to_string(corner.y);
    // A click made before the box opens, still waiting to be handled.
    ASSERT_TRUE(Xdo("mousemove " + at + " click 1"));
    // While the box is up: the screen is taken, a click and a key go to our
    // window, then the box is found and dismissed. A box that never shows is
    // closed by force.
    const std::string box_shot = TempPath("box.ppm");
    const std::string box_place = TempPath("box.txt");
    const std::string script =
        "for i in $(seq 100); do id=$(xwininfo -root -tree | grep '\"countup box\"' | awk '{print $1}' | head -n1);"
        " [ -n \"$id\" ] && break; sleep 0.1; done;"
        " sleep 0.3; xwininfo -id \"$id\" > " +
        box_place + "; import -window root -depth 8 ppm:" + box_shot +
        ";"
        " xdotool mousemove " +
        at +
        " click 1; xdotool key 5;"
        " sleep 0.2; xdotool windowfocus \"$id\"; sleep 0.1; xdotool key Return;"
        " sleep 5; xdotool windowkill \"$id\"";
    const std::string script_pid = TempPath("box.pid");
    ASSERT_EQ(Shell("(" + script + ") >/dev/null 2>&1 & echo $! > " + script_pid), 0);
    backend_->ShowMessage(w, "countup box", "Test message");
    Shell("kill $(cat " + script_pid + ") 2>/dev/null; rm -f " + script_pid);

    // The box lay over our window, which stays above everything but its own box.
    const std::string place = ShellOutput("cat " + box_place);
    Rect box;
    for (const auto& [label, value] :
         {std::pair{"Absolute upper-left X:", &box.left}, std::pair{"Absolute upper-left Y:", &box.top},
          std::pair{"Width:", &box.right}, std::pair{"Height:", &box.bottom}}) {
        const auto at_label = place.find(label);
        ASSERT_NE(at_label, std::string::npos) << "the box never showed: " << place;
        *value = std::atoi(place.c_str() + at_label + std::strlen(label));
    }
    box = Rect::FromSize(box.left, box.top, box.right, box.bottom);
    const Point origin = CentredScreenPoint(Size{800, 600}, Point{0, 0});
    const Rect covered = box.Intersect(Rect::FromSize(origin.x, origin.y, 800, 600));
    ASSERT_GT(covered.Width() * covered.Height(), 1000);
    const Shot shot = ReadShot(box_shot);
    Shell("rm -f " + box_shot + " " + box_place);
    int ours = 0;
    for (int y = covered.top; y < covered.bottom; ++y)
        for (int x = covered.left; x < covered.right; ++x)
            ours += shot.At(x, y) == PatternAt(x - origin.x, y - origin.y);
    EXPECT_LT(ours, covered.Width() * covered.Height() / 10) << "the box lay below its parent";

    const Events during = CollectFor(500);
    EXPECT_EQ(OfKind(during, Event::Kind::MouseDown).size(), 1u)
        << "only the click made before the box: " << Describe(during);
    EXPECT_TRUE(OfKind(during, Event::Kind::Key).empty()) << Describe(during);

    ASSERT_TRUE(Xdo("mousemove " + at + " click 1 key 6"));
    const Events after = Collect([](const Events& got) { return !OfKind(got, Event::Kind::Key).empty(); });
    const Events downs = OfKind(after, Event::Kind::MouseDown);
    ASSERT_EQ(downs.size(), 1u) << Describe(after);
    EXPECT_EQ(downs[0].window, w);
    EXPECT_EQ(downs[0].pos, (Point{20, 20}));
    const Events keys = OfKind(after, Event::Kind::Key);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key.text, '6');
}

}  // namespace
}  // namespace window_test
