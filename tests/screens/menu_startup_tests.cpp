// Start-up, the window set and the end of the program, on the headless backend.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/countup.h"
#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "menu/mainUnit.h"
#include "menu/menu_layout.h"
#include "minus/Unitminus.h"
#include "platform/error.h"
#include "tests/screens/program_fixture.h"

namespace {

using countup_test::Middle;
using countup_test::ProgramTest;
using platform::Point;
using platform::Size;

using StartupTest = ProgramTest;

// The five forms must be created in this order, with the menu as main form and addition (mode 1)
// chosen.
TEST_F(StartupTest, MakesFiveWindowsInOrderAndShowsOnlyTheMenu) {
    const std::vector<platform::Form*> expected{Form1, FormPlus, Formminus, FormImage, FormPicture};
    EXPECT_EQ(app->Forms(), expected);
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(Mode, 1);

    // Only the menu has a native window at all; the holders never get one.
    EXPECT_EQ(backend.WindowsCreated(), 1);
    EXPECT_EQ(backend.VisibleWindows(), std::vector<platform::WindowHandle>{Form1->Handle()});
    EXPECT_EQ(backend.Focused(), Form1->Handle());
    // FormImage and FormPicture only hold pictures, so their handles stay kNoWindow.
    EXPECT_EQ(FormImage->Handle(), platform::kNoWindow);
    EXPECT_EQ(FormPicture->Handle(), platform::kNoWindow);

    const platform::WindowOptions& menu = NativeWindow(Form1).options;
    EXPECT_FALSE(menu.framed);
    EXPECT_TRUE(menu.on_top);
    EXPECT_TRUE(menu.taskbar);
    EXPECT_EQ(menu.client, (Size{800, 600}));
    // (240, 212) = ((1280 - 800) / 2, (1024 - 600) / 2): the menu centred on the fixture's default
    // 1280 x 1024 screen.
    EXPECT_EQ(NativeWindow(Form1).place, (Point{240, 212}));
}

// No fixture here: the backend and app are built by hand so that the state is observed before any
// message loop runs. Mode starts at 0 to show that CreateWindows sets it to 1.
TEST(StartupOrder, NothingIsDrawnUntilTheLoopShowsTheMenu) {
    platform::HeadlessBackend backend;
    platform::Application app(backend);
    Mode = 0;
    CreateWindows(app);

    EXPECT_EQ(backend.WindowsCreated(), 0);
    EXPECT_TRUE(Form1->Canvas().Dirty().Empty());
    EXPECT_TRUE(FormPlus->Canvas().Dirty().Empty());
    // The menu's background is the first thing the first paint draws.
    EXPECT_EQ(FormImage->Imgmain.DecodeCount(), 0);
    EXPECT_EQ(Mode, 1);
}

TEST_F(StartupTest, TaskBarEntryIsTitledFromTheProgramFileAndCarriesTheIcon) {
    // The title is the program file's name without its extension, with the first letter upper case
    // and the rest lower case: COUNTUP.bin becomes Countup. The icon must be square and at least
    // 32 pixels wide.
    RestartProgram({.program_path = "/opt/games/COUNTUP.bin"});

    const auto& menu = NativeWindow(Form1);
    EXPECT_EQ(menu.options.title, "Countup");
    ASSERT_TRUE(menu.icon.has_value());
    EXPECT_EQ(menu.icon->Width(), menu.icon->Height());
    EXPECT_GE(menu.icon->Width(), 32);
}

struct Placement {
    Size screen;
    Point menu;
    Point subtraction;
};

TEST_F(StartupTest, WindowsAreCentredAtTheirFirstShowing) {
    // Centring rounds down and is clamped at 0. On 1280 x 1024, the subtraction window goes to
    // ((1280 - 544) / 2, (1024 - 375) / 2) = (368, 324). On 640 x 480, the menu gets (-80, -60),
    // clamped to (0, 0), while the subtraction window gets (48, 52). On 500 x 300, both are
    // clamped to (0, 0).
    const Placement cases[] = {
        {{1280, 1024}, {240, 212}, {368, 324}},
        {{1366, 768}, {283, 84}, {411, 196}},
        // A screen just as large as the menu, and one smaller: the corner is never off screen.
        {{800, 600}, {0, 0}, {128, 112}},
        {{640, 480}, {0, 0}, {48, 52}},
        {{500, 300}, {0, 0}, {0, 0}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen.width << " x " << c.screen.height);
        RestartProgram({.screen = c.screen});
        EXPECT_EQ(NativeWindow(Form1).place, c.menu);
        Click(Form1, Middle(menu_layout::kMinus));
        Click(Form1, Middle(menu_layout::kPlay));
        ASSERT_TRUE(OnScreen(Formminus));
        EXPECT_EQ(NativeWindow(Formminus).place, c.subtraction);
    }
}

TEST_F(StartupTest, SubtractionWindowIsAnEmptyFramedWindowThatHidesWhenClosed) {
    Click(Form1, Middle(menu_layout::kMinus));
    Click(Form1, Middle(menu_layout::kPlay));
    ASSERT_TRUE(OnScreen(Formminus));
    const platform::WindowHandle first = Formminus->Handle();
    const auto& window = NativeWindow(Formminus);
    EXPECT_TRUE(window.options.framed);
    EXPECT_TRUE(window.options.outer_size);
    EXPECT_TRUE(window.options.on_top);
    EXPECT_FALSE(window.options.taskbar);
    EXPECT_EQ(window.options.title, "Formminus");
    EXPECT_EQ(window.options.client, (Size{544, 375}));
    // Every pixel is the button face colour: the window draws nothing of its own.
    const platform::Bitmap& shown = Screen(Formminus);
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) ASSERT_EQ(shown.Pixel(x, y), platform::kButtonFace) << x << ", " << y;

    // A close request only hides the window. The program keeps running, and the next Play shows
    // the same native window again, re-centred at (368, 324), with no third window created.
    backend.PostCloseRequest(first);
    Settle();
    EXPECT_FALSE(OnScreen(Formminus));
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(OnScreen(Form1));

    Click(Form1, Middle(menu_layout::kPlay));
    EXPECT_TRUE(OnScreen(Formminus));
    EXPECT_EQ(Formminus->Handle(), first);
    EXPECT_EQ(backend.WindowsCreated(), 2);
    EXPECT_EQ(NativeWindow(Formminus).place, (Point{368, 324}));
}

// --- the end of the program, through the real loop ---

struct ClickOn {
    platform::WindowHandle window;
    Point at;
};

// One run of the whole program: the clicks posted before the click on Exit, each aimed at a native
// window by number.
struct EndCase {
    const char* name;
    std::vector<ClickOn> clicks_before_exit;
};

// Native windows are numbered as they are first shown: the menu first, then
// whichever window Play opens.
constexpr platform::WindowHandle kMenuWindow = 1;
// With these fixed numbers, clicks can be posted before any window exists.
constexpr platform::WindowHandle kPlayedWindow = 2;
// The close button of the exercise screen.
const Point kExerciseClose = Middle(layout::kClose);

TEST(ProgramEnd, ExitEndsTheLoopWithCodeZero) {
    const EndCase cases[] = {
        {"at once", {}},
        {"while the subtraction window is open",
         {{kMenuWindow, Middle(menu_layout::kMinus)}, {kMenuWindow, Middle(menu_layout::kPlay)}}},
        {"after the exercise screen was closed",
         {{kMenuWindow, Middle(menu_layout::kPlay)}, {kPlayedWindow, kExerciseClose}}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs a fresh program through RunCountup, so the globals left by the previous
        // case are reset first.
        Mode = 0;
        ResetExerciseState();
        platform::HeadlessBackend backend;
        const platform::WindowHandle menu = kMenuWindow;
        // Timestamps 1000 apart keep each click from counting as a quick repeat of the one before.
        std::int64_t at = 100;
        for (const ClickOn& click : c.clicks_before_exit) {
            backend.PostClick(click.window, click.at, platform::MouseButton::Left, at);
            at += 1000;
        }
        backend.PostClick(menu, Middle(menu_layout::kExit), platform::MouseButton::Left, at);
        // Were the loop to end only because nothing more came, this would be handled too.
        backend.PostClick(menu, Middle(menu_layout::kMinus), platform::MouseButton::Left, at + 5000);

        EXPECT_EQ(RunCountup(backend), 0);
        // The loop ended at Exit and handled nothing after it; exactly two events are left in the
        // queue.
        EXPECT_EQ(backend.PendingEvents(), 2u);
        EXPECT_TRUE(backend.VisibleWindows().empty());
        EXPECT_FALSE(backend.HasWindow(menu));
        EXPECT_TRUE(backend.Messages().empty());
        // Once the run is over, each of the five global form pointers must have been set back to
        // null.
        EXPECT_EQ(Form1, nullptr);
        EXPECT_EQ(FormPlus, nullptr);
        EXPECT_EQ(Formminus, nullptr);
        EXPECT_EQ(FormImage, nullptr);
        EXPECT_EQ(FormPicture, nullptr);
    }
}

TEST(ProgramEnd, StartupFailureIsShownAndEndsWithCodeOne) {
    platform::HeadlessBackend backend;
    backend.SetProgramPath("/usr/lib/countup/countup");
    // Creation throws after Form1 is created. The run must show the error wrapped in the stop
    // message, return 1, never create a native window, and set Form1 back to null.
    const int code = RunApplication(backend, [](platform::Application& app) {
        app.CreateForm(Form1);
        throw platform::Error("picture Imgmain: damaged");
    });
    EXPECT_EQ(code, 1);
    ASSERT_EQ(backend.Messages().size(), 1u);
    // The cause in its own words, and around it what a parent can do.
    EXPECT_EQ(backend.Messages()[0].text,
              "Something went wrong, and countup has to stop: picture Imgmain: damaged\n\n"
              "Start countup again. If this message comes back, install countup again.");
    EXPECT_EQ(backend.Messages()[0].title, "countup");
    EXPECT_EQ(backend.WindowsCreated(), 0);
    EXPECT_EQ(Form1, nullptr);
}

TEST(ProgramEnd, AFailureOutsideAnyHandlerIsShownAndEndsWithCodeOne) {
    const struct {
        const char* name;
        // Pointer to a HeadlessBackend setter. Each case makes one backend operation fail with the
        // given text; that text must then appear as the reason inside the stop message, followed
        // by a blank line.
        void (platform::HeadlessBackend::*fail)(std::optional<std::string>);
        const char* text;
    } cases[] = {
        {"the pixels cannot reach the screen", &platform::HeadlessBackend::SetPresentFailure,
         "Cannot draw on the window: display lost"},
        {"input cannot be waited for", &platform::HeadlessBackend::SetWaitFailure,
         "Cannot wait for input: display lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mode = 0;
        ResetExerciseState();
        platform::HeadlessBackend backend;
        (backend.*c.fail)(c.text);
        EXPECT_EQ(RunCountup(backend), 1);
        ASSERT_EQ(backend.Messages().size(), 1u);
        EXPECT_NE(backend.Messages()[0].text.find(std::string("has to stop: ") + c.text + "\n\n"), std::string::npos)
            << backend.Messages()[0].text;
        EXPECT_EQ(Form1, nullptr);
    }
}

}  // namespace
