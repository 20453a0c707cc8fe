// The real program on the test's private X server: started as a user starts it,
// watched through screen shots and xwininfo, driven with xdotool.
//
// The program file is copied alone into an empty folder and started from
// another one, so a menu that shows proves that nothing is read from disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "assets/library_file.h"
#include "menu/menu_layout.h"
#include "platform/backend.h"
#include "platform/text.h"
#include "x_tools.h"

extern char** environ;

namespace {

using platform::Point;
using platform::Rect;
using platform::Size;
using window_test::Shot;

namespace fs = std::filesystem;

// The menu for `mode` as the program must paint it, from the built-in pictures.
platform::Bitmap ExpectedMenu(int mode) {
    using platform::DrawMode;
    platform::Bitmap menu = LoadLibraryPicture("Imgmain", DrawMode::Opaque).Pixels();
    const bool plus = mode == 1;
    LoadLibraryPicture(plus ? "Imageplup" : "Imagepldn", DrawMode::Keyed)
        .Draw(menu, menu_layout::kPlusMarkAt.x, menu_layout::kPlusMarkAt.y);
    LoadLibraryPicture(plus ? "Imagemindn" : "Imageminup", DrawMode::Keyed)
        .Draw(menu, menu_layout::kMinusMarkAt.x, menu_layout::kMinusMarkAt.y);
    LoadLibraryPicture(plus ? "Imageplus" : "Imageminus", DrawMode::Opaque)
        .Draw(menu, menu_layout::kCaptionAt.x, menu_layout::kCaptionAt.y);
    platform::DrawText(menu, menu_layout::kCreditAt, menu_layout::kCreditLine);
    return menu;
}

// The first pixel of `expected` that the screen does not show with its (0, 0)
// at `origin`; empty when every pixel agrees.
std::string FirstMismatch(const Shot& shot, Point origin, const platform::Bitmap& expected) {
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            const platform::Color seen = shot.At(origin.x + x, origin.y + y);
            const platform::Color want = expected.Pixel(x, y);
            if (seen != want) {
                std::ostringstream out;
                out << "window pixel (" << x << ", " << y << ") shows " << int(seen.r) << "," << int(seen.g) << ","
                    << int(seen.b) << ", expected " << int(want.r) << "," << int(want.g) << "," << int(want.b);
                return out.str();
            }
        }
    return {};
}

struct Geometry {
    Point place;
    Size size;
};

// Where the X server has the window and how large it is, frame not included.
std::optional<Geometry> WindowGeometry(unsigned long id) {
    const std::string out = window_test::ShellOutput("xwininfo -id " + std::to_string(id) + " 2>/dev/null");
    Geometry g;
    auto field = [&](const std::string& name, int& value) {
        const auto at = out.find(name);
        if (at == std::string::npos) return false;
        value = std::atoi(out.c_str() + at + name.size());
        return true;
    };
    if (!field("Absolute upper-left X:", g.place.x) || !field("Absolute upper-left Y:", g.place.y) ||
        !field("Width:", g.size.width) || !field("Height:", g.size.height))
        return std::nullopt;
    return g;
}

class RealProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("countup-program-" + std::to_string(getpid()));
        fs::create_directories(folder_ / "bin");
        // A name with capitals and a full stop, for the task-bar title rule.
        program_ = folder_ / "bin" / "COUNTUP.bin";
        fs::copy_file(COUNTUP_PROGRAM, program_, fs::copy_options::overwrite_existing);
        const Shot shot = window_test::ScreenShot();
        screen_ = Size{shot.width, shot.height};
        menu_at_ = platform::CentredPlace(screen_, Size{800, 600});
        Start();
    }

    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Start() {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Started from a folder that holds nothing of the program's.
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        const std::string path = program_.string();
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        ASSERT_EQ(posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        menu_id_ = window_test::WindowIdByTitle("Countup");
        ASSERT_NE(menu_id_, 0u) << "no window titled Countup";
    }

    // The exit code once the program has ended within `timeout_ms`.
    std::optional<int> WaitExit(int timeout_ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                return 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    // Waits until the menu shows `expected`; the last mismatch when it never does.
    std::string MenuShows(const platform::Bitmap& expected, int timeout_ms = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        std::string mismatch;
        do {
            mismatch = FirstMismatch(window_test::ScreenShot(), menu_at_, expected);
            if (mismatch.empty()) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < until);
        return mismatch;
    }

    // A left click at a client point of the menu. Two clicks at one point are
    // made further apart than a double click, as a person makes two clicks.
    void ClickMenu(Point client) {
        const auto now = std::chrono::steady_clock::now();
        if (client == last_click_ && now - last_click_time_ < kApart)
            std::this_thread::sleep_for(kApart - (now - last_click_time_));
        last_click_ = client;
        last_click_time_ = std::chrono::steady_clock::now();
        ASSERT_TRUE(window_test::Xdo("mousemove " + std::to_string(menu_at_.x + client.x) + " " +
                                     std::to_string(menu_at_.y + client.y) + " click 1"));
    }

    static Point MiddleOf(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    void OpenSubtraction() {
        ClickMenu(MiddleOf(menu_layout::kMinus));
        ASSERT_EQ(MenuShows(ExpectedMenu(2)), "");
        ClickMenu(MiddleOf(menu_layout::kPlay));
        minus_id_ = window_test::WindowIdByTitle("Formminus");
        ASSERT_NE(minus_id_, 0u) << "no window titled Formminus";
    }

    fs::path folder_;
    fs::path program_;
    pid_t pid_ = -1;
    Size screen_;
    Point menu_at_;
    unsigned long menu_id_ = 0;
    unsigned long minus_id_ = 0;
    static constexpr std::chrono::milliseconds kApart{700};
    Point last_click_{-1, -1};
    std::chrono::steady_clock::time_point last_click_time_{};
};

TEST_F(RealProgramTest, MenuIsCentredAndPixelExact) {
    const std::optional<Geometry> g = WindowGeometry(menu_id_);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->place, menu_at_);
    EXPECT_EQ(g->size, (Size{800, 600}));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

TEST_F(RealProgramTest, ClicksOnTheOperationsSwapTheMarksAndCaption) {
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    ClickMenu(MiddleOf(menu_layout::kMinus));
    EXPECT_EQ(MenuShows(ExpectedMenu(2)), "");
    ClickMenu(MiddleOf(menu_layout::kPlus));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

TEST_F(RealProgramTest, PlayWithSubtractionShowsFormminusCentredAndEmpty) {
    OpenSubtraction();
    const std::optional<Geometry> g = WindowGeometry(minus_id_);
    ASSERT_TRUE(g.has_value());
    // Its size and place count its frame, which only a window manager draws.
    const window_test::Extents frame = window_test::FrameExtents(minus_id_);
    const Size outer{g->size.width + frame.left + frame.right, g->size.height + frame.top + frame.bottom};
    EXPECT_EQ(outer, (Size{544, 375}));
    EXPECT_EQ((Point{g->place.x - frame.left, g->place.y - frame.top}), platform::CentredPlace(screen_, outer));

    const Shot shot = window_test::ScreenShot();
    for (int y = 0; y < g->size.height; y += 7)
        for (int x = 0; x < g->size.width; x += 7)
            ASSERT_EQ(shot.At(g->place.x + x, g->place.y + y), platform::kButtonFace) << x << ", " << y;
}

TEST_F(RealProgramTest, SubtractionWindowComesBackWhereAndAsLargeAsItWasLeft) {
    if (!window_test::UnderWindowManager()) GTEST_SKIP() << "only a window manager closes a window for the user";
    OpenSubtraction();
    const std::string id = std::to_string(minus_id_);
    ASSERT_TRUE(window_test::Xdo("windowsize --sync " + id + " 400 300"));
    ASSERT_TRUE(window_test::Xdo("windowmove --sync " + id + " 60 80"));
    const std::optional<Geometry> left = WindowGeometry(minus_id_);
    ASSERT_TRUE(left.has_value());
    ASSERT_TRUE(window_test::Xdo("windowactivate --sync " + id + " key --clearmodifiers alt+F4"));
    for (int i = 0; i < 100 && window_test::Shell("xwininfo -id " + id + " | grep -q IsViewable") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(window_test::Shell("xwininfo -id " + id + " | grep -q IsViewable"), 0) << "still shown";
    EXPECT_FALSE(WaitExit(200).has_value()) << "closing the subtraction window ended the program";

    ClickMenu(MiddleOf(menu_layout::kPlay));
    ASSERT_EQ(window_test::WindowIdByTitle("Formminus"), minus_id_);
    const std::optional<Geometry> again = WindowGeometry(minus_id_);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->place, left->place);
    EXPECT_EQ(again->size, left->size);
}

TEST_F(RealProgramTest, ExitEndsTheProgramWithCodeZeroAlsoWithTheSubtractionWindowOpen) {
    OpenSubtraction();
    ClickMenu(MiddleOf(menu_layout::kExit));
    const std::optional<int> code = WaitExit(5000);
    ASSERT_TRUE(code.has_value()) << "still running after Exit";
    EXPECT_EQ(*code, 0);
}

}  // namespace
