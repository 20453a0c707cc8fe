// Windows on the headless backend: placement, showing and hiding, closing,
// partial repaints, the end of the program.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "tests/loop/test_form.h"

using loop_test::TestForm;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// A TestForm created as a framed window. Its FormCreate replaces the 100x80 client size with a
// 300x200 outer size and a caption.
class Framed : public TestForm {
public:
    explicit Framed(platform::Application& app) : TestForm(app, platform::FormKind::Framed) {}
    void FormCreate() override {
        SetOuterSize(300, 200);
        SetCaption("Framed");
    }
};

struct PlacementCase {
    Size screen;
    Size window;
    Point expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// CentredPlace halves the free space, rounding down, and clamps it at 0. For example, 1280 - 800 =
// 480 gives 240 and 1024 - 600 = 424 gives 212. A spare 1 px gives 0, 3 px gives 1, and a window
// larger than the screen gives 0.
TEST_P(PlacementTest, CentredPlaceIsRoundedDownAndNeverNegative) {
    EXPECT_EQ(platform::CentredPlace(GetParam().screen, GetParam().window), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{{1280, 1024}, {800, 600}, {240, 212}},
                                           PlacementCase{{801, 601}, {800, 600}, {0, 0}},
                                           PlacementCase{{803, 603}, {800, 600}, {1, 1}},
                                           PlacementCase{{800, 600}, {800, 600}, {0, 0}},
                                           PlacementCase{{640, 480}, {800, 600}, {0, 0}},
                                           PlacementCase{{1024, 768}, {544, 375}, {240, 196}}));

// Both forms are created but not shown. main is created first, which makes it the form
// ShowMainForm shows.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.CreateForm(main);
        app.CreateForm(other);
    }
    platform::HeadlessBackend backend;
    platform::Application app{backend};
    TestForm* main = nullptr;
    Framed* other = nullptr;
};

TEST_F(WindowTest, NothingIsCreatedOnScreenBeforeTheFirstShowing) {
    EXPECT_EQ(backend.WindowsCreated(), 0);
    app.ShowMainForm();
    app.RunUntilIdle();
    EXPECT_EQ(backend.VisibleWindows(), std::vector<platform::WindowHandle>{main->Handle()});
    EXPECT_FALSE(other->Visible());
}

// A second Application on the same backend takes its title "countup" from the program path's file
// name. Only its first form gets the task bar entry and that title; the framed form keeps its own
// caption.
TEST_F(WindowTest, MainWindowHasTheTaskBarEntryAndTheProgramTitle) {
    backend.SetProgramPath("/usr/lib/countup/countup");
    platform::Application titled(backend);
    TestForm* first = nullptr;
    Framed* second = nullptr;
    titled.CreateForm(first);
    titled.CreateForm(second);
    first->Show();
    second->Show();
    EXPECT_EQ(titled.Title(), "countup");
    EXPECT_TRUE(backend.Window(first->Handle()).options.taskbar);
    EXPECT_EQ(backend.Window(first->Handle()).options.title, "countup");
    EXPECT_FALSE(backend.Window(second->Handle()).options.taskbar);
    EXPECT_EQ(backend.Window(second->Handle()).options.title, "Framed");
    EXPECT_TRUE(backend.Window(second->Handle()).options.framed);
    EXPECT_TRUE(backend.Window(second->Handle()).options.outer_size);
}

// The expected places follow CentredPlace. The framed window's 300x200 outer size gives (350, 250)
// on 1000x700, and main's 100x80 client gives (450, 310). After the screen grows, showing again
// keeps the old place.
TEST_F(WindowTest, CentredAtTheFirstShowingOnlyAndShownAgainInFront) {
    backend.SetScreenSize({1000, 700});
    app.ShowMainForm();
    other->Show();
    EXPECT_EQ(backend.Window(other->Handle()).place, (Point{350, 250}));
    EXPECT_EQ(backend.Window(main->Handle()).place, (Point{450, 310}));
    other->Hide();
    // Hiding the active window hands activation back to main.
    EXPECT_EQ(app.ActiveForm(), main);
    backend.SetScreenSize({1600, 1200});
    other->Show();
    EXPECT_EQ(backend.Window(other->Handle()).place, (Point{350, 250}));
    EXPECT_EQ(backend.Stacking().back(), other->Handle());
    EXPECT_EQ(app.ActiveForm(), other);
    // Showing a shown window only brings it to the front.
    main->Show();
    main->Show();
    EXPECT_EQ(backend.Stacking().back(), main->Handle());
    EXPECT_EQ(app.ActiveForm(), main);
}

// A close request on a secondary window only hides it. Closing the main window ends the loop.
TEST_F(WindowTest, ClosingAnotherWindowHidesItClosingTheMainWindowEndsTheLoop) {
    app.ShowMainForm();
    other->Show();
    backend.PostCloseRequest(other->Handle(), 100);
    app.RunUntilIdle();
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(app.Terminated());
    other->Show();
    main->Close();
    EXPECT_TRUE(app.Terminated());
}

// The scoped Application and backend are destroyed inside the block. Run returns once the click
// closes the first form, and the forms are destroyed newest first.
TEST_F(WindowTest, RunEndsWithExitCodeZeroAndDestroysTheLastCreatedFirst) {
    std::vector<std::string> destroyed;
    struct Recorder : TestForm {
        using TestForm::TestForm;
        std::vector<std::string>* out = nullptr;
        std::string name;
        void FormDestroy() override { out->push_back(name); }
    };
    platform::HeadlessBackend b;
    int code = -1;
    {
        platform::Application a(b);
        Recorder* first = nullptr;
        Recorder* second = nullptr;
        a.CreateForm(first);
        a.CreateForm(second);
        // FormDestroy dereferences out, so it must be set before Run destroys the forms.
        first->out = second->out = &destroyed;
        first->name = "first";
        second->name = "second";
        first->on_click = [first] { first->Close(); };
        b.PostClick(1, {15, 15}, platform::MouseButton::Left, 50);
        code = a.Run();
        EXPECT_EQ(first, nullptr);  // the program-wide references are cleared
        EXPECT_EQ(second, nullptr);
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
}

// The paint handler fills the whole canvas, yet only the exposed rectangle (20, 30)-(50, 40) is
// copied to the screen. Every other pixel keeps the white fill from the handler.
TEST_F(WindowTest, ARepaintFillsOnlyItsPartAndPaintsItClipped) {
    app.ShowMainForm();
    app.RunUntilIdle();
    platform::Bitmap& canvas = main->Canvas();
    canvas.Fill(canvas.Bounds(), platform::kWhite);  // drawn by a handler, not remembered
    backend.PostExpose(main->Handle(), Rect{20, 30, 50, 40});
    app.RunUntilIdle();
    const platform::Bitmap& screen = backend.Window(main->Handle()).screen;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = Rect{20, 30, 50, 40}.Contains({x, y});
            ASSERT_EQ(screen.Pixel(x, y), inside ? loop_test::kPaintColour : platform::kWhite)
                << "first wrong pixel at (" << x << ", " << y << ")";
        }
}

// on_sleep fires when Wait sleeps, so it records the screen pixel just as the wait begins. Magenta
// there means the handler's drawing reached the screen before the wait started.
TEST_F(WindowTest, WhatAHandlerDrawsIsOnTheScreenBeforeAnyWait) {
    app.ShowMainForm();
    app.RunUntilIdle();
    platform::Color seen{};
    backend.on_sleep = [&](int) { seen = backend.Window(main->Handle()).screen.Pixel(12, 12); };
    main->on_click = [&] {
        main->Canvas().Fill(Rect{10, 10, 30, 30}, platform::kMagenta);
        app.Wait(1000);
    };
    backend.PostClick(main->Handle(), {15, 15});
    app.RunUntilIdle();
    EXPECT_EQ(seen, platform::kMagenta);
}

// The key 'a' goes to the framed window, which is active because it was shown last. The background
// click then activates main, so 'b' goes to main.
TEST_F(WindowTest, AClickActivatesItsWindowAndKeysGoToTheActiveWindow) {
    app.ShowMainForm();
    other->Show();
    app.RunUntilIdle();
    backend.PostKey({platform::SpecialKey::None, 'a', false});
    backend.PostClick(main->Handle(), {60, 60});
    backend.PostKey({platform::SpecialKey::None, 'b', false});
    app.RunUntilIdle();
    EXPECT_EQ(other->Input(), (std::vector<std::string>{"key a"}));
    EXPECT_EQ(main->Input(), (std::vector<std::string>{"background", "key b"}));
    EXPECT_EQ(app.ActiveForm(), main);
}

}  // namespace
