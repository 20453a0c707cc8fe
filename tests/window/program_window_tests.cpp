// The real program and its menu on the test's private X server.
//
// The program file is copied alone into an empty folder and started from
// another one, so a menu that shows proves that nothing is read from disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "menu/menu_layout.h"
#include "platform/backend.h"
#include "real_program.h"

namespace window_test {
namespace {

using platform::Point;
using platform::Size;

class MenuProgramTest : public RealProgramTest {
protected:
    void SetUp() override {
        RealProgramTest::SetUp();
        // A name with capitals and a full stop, for the task-bar title rule.
        Start("COUNTUP.bin");
    }
};

TEST_F(MenuProgramTest, MenuIsCentredAndPixelExact) {
    const std::optional<Geometry> g = WindowGeometry(menu_id_);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->place, menu_at_);
    EXPECT_EQ(g->size, (Size{800, 600}));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

// At the desktop's scale, or filling the screen when started so: as large as
// that asks, centred, and every pixel the program's own scaling of the menu.
TEST_F(MenuProgramTest, TheMenuIsAsLargeAsTheDesktopAsksAndCentred) {
    EXPECT_EQ(WindowFollowsView(menu_id_), "");
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

// F11 fills the screen and brings the window back, on the menu and on the
// screens that follow, and types nothing.
TEST_F(MenuProgramTest, F11SwitchesBetweenTheWindowAndTheWholeScreen) {
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    bool full = std::getenv("COUNTUP_TEST_FULLSCREEN") != nullptr;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Xdo("key F11"));
        full = !full;
        if (full)
            ExpectFullScreen();
        else
            ExpectWindowed();
        EXPECT_EQ(WindowFollowsView(menu_id_), "") << (full ? "full screen" : "back in the window");
        EXPECT_EQ(MenuShows(ExpectedMenu(1)), "") << (full ? "full screen" : "back in the window");
        // A click at the place the child now sees the minus button.
        ClickMenu(MiddleOf(menu_layout::kMinus));
        EXPECT_EQ(MenuShows(ExpectedMenu(2)), "");
        ClickMenu(MiddleOf(menu_layout::kPlus));
        EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
    }
}

TEST_F(MenuProgramTest, ClicksOnTheOperationsSwapTheMarksAndCaption) {
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    ClickMenu(MiddleOf(menu_layout::kMinus));
    EXPECT_EQ(MenuShows(ExpectedMenu(2)), "");
    ClickMenu(MiddleOf(menu_layout::kPlus));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

TEST_F(MenuProgramTest, PlayWithSubtractionShowsFormminusCentredAndEmpty) {
    OpenSubtraction();
    const std::optional<Geometry> g = WindowGeometry(minus_id_);
    ASSERT_TRUE(g.has_value());
    // Its size and place count its frame, which only a window manager draws.
    // Under Wine the X window manager draws it, while Windows' calls report
    // Wine's own frame, so only a real Windows can check the Windows build here.
    if (!UnderWine()) {
        const Extents frame = FrameExtents(minus_id_);
        const Size outer{g->size.width + frame.left + frame.right, g->size.height + frame.top + frame.bottom};
        EXPECT_EQ(outer, (Size{544, 375}));
        EXPECT_EQ((Point{g->place.x - frame.left, g->place.y - frame.top}), platform::CentredPlace(screen_, outer));
    }

    const Shot shot = ScreenShot();
    for (int y = 0; y < g->size.height; y += 7)
        for (int x = 0; x < g->size.width; x += 7)
            ASSERT_EQ(shot.At(g->place.x + x, g->place.y + y), platform::kButtonFace) << x << ", " << y;
}

TEST_F(MenuProgramTest, SubtractionWindowComesBackWhereAndAsLargeAsItWasLeft) {
    if (!UnderWindowManager()) GTEST_SKIP() << "only a window manager closes a window for the user";
    OpenSubtraction();
    const std::string id = std::to_string(minus_id_);
    ASSERT_TRUE(Xdo("windowsize --sync " + id + " 400 300"));
    ASSERT_TRUE(Xdo("windowmove --sync " + id + " 60 80"));
    const std::optional<Geometry> left = WindowGeometry(minus_id_);
    ASSERT_TRUE(left.has_value());
    ASSERT_TRUE(Xdo("windowactivate --sync " + id + " key --clearmodifiers alt+F4"));
    for (int i = 0; i < 100 && Shell("xwininfo -id " + id + " | grep -q IsViewable") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(Shell("xwininfo -id " + id + " | grep -q IsViewable"), 0) << "still shown";
    EXPECT_FALSE(WaitExit(200).has_value()) << "closing the subtraction window ended the program";

    ClickMenu(MiddleOf(menu_layout::kPlay));
    ASSERT_EQ(WindowIdByTitle("Formminus"), minus_id_);
    const std::optional<Geometry> again = WindowGeometry(minus_id_);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->place, left->place);
    EXPECT_EQ(again->size, left->size);
}

// With no window manager nothing but the program raises a window: a click on the
// menu must bring it in front of the subtraction window over its middle.
TEST_F(MenuProgramTest, AClickOnTheMenuBringsItInFrontOfTheSubtractionWindow) {
    OpenSubtraction();
    ASSERT_NE(MenuShows(ExpectedMenu(2), 1000), "") << "the subtraction window should cover the menu's middle";
    ClickMenu(Point{30, 30});  // the menu's frame: clear of the subtraction window and of every button
    EXPECT_EQ(MenuShows(ExpectedMenu(2)), "");
}

TEST_F(MenuProgramTest, ExitEndsTheProgramWithCodeZeroAlsoWithTheSubtractionWindowOpen) {
    OpenSubtraction();
    ClickMenu(MiddleOf(menu_layout::kExit));
    const std::optional<int> code = WaitExit(5000);
    ASSERT_TRUE(code.has_value()) << "still running after Exit";
    EXPECT_EQ(*code, 0);
}

// The command line answers in the terminal without opening a window, so it
// works with no display at all.
TEST(CommandLine, AnswersHelpVersionAndMistakesWithoutADisplay) {
    // Wine itself wants a display and a prefix before the program sees its
    // arguments; the same parser is checked there by the unit tests.
    if (UnderWine()) GTEST_SKIP() << "the command line is checked on the native program";
    struct Case {
        const char* arguments;
        int exit_code;
        const char* in_stdout;
        const char* in_stderr;
    };
    const Case cases[] = {
        {"--help", 0, "--language CODE", ""},
        {"-h", 0, "--fullscreen", ""},
        {"--version", 0, "countup ", ""},
        {"--colour red", 2, "", "countup: unknown option '--colour'. Usage: countup [--language CODE]"},
        {"--language", 2, "", "countup: option '--language' needs a language code. Usage: "},
    };
    const std::string out = TempPath("stdout"), err = TempPath("stderr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const int status = Shell("env -u DISPLAY " + ProgramCommand() + " " + c.arguments + " >" + out + " 2>" + err);
        EXPECT_EQ(status, c.exit_code);
        const std::string printed = ShellOutput("cat " + out), complaint = ShellOutput("cat " + err);
        EXPECT_NE(printed.find(c.in_stdout), std::string::npos) << printed;
        if (*c.in_stderr != '\0') {
            EXPECT_EQ(complaint.find(c.in_stderr), 0U) << complaint;
            // One line: a mistyped shortcut shows all of it in a log.
            EXPECT_EQ(std::count(complaint.begin(), complaint.end(), '\n'), 1) << complaint;
        }
    }
}

}  // namespace
}  // namespace window_test
