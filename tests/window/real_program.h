// The real program on the test's private X server: started as a user starts it,
// watched through screen shots and xwininfo, driven with xdotool.
//
// The program file is copied into a folder of its own and started from another
// one (/), so whatever it shows proves that it reads nothing from the current
// folder; a test may give it its sound folder beside it.
//
// With COUNTUP_WINDOWS_PROGRAM (a countup.exe) and COUNTUP_WINDOWS_LAUNCHER (a
// command that runs a Windows program) in the environment, the same tests play
// the Windows build under Wine, from a folder named with spaces and letters
// outside ASCII.
//
// COUNTUP_TEST_XFT_DPI (a font resolution the test sets on the X server), GDK_SCALE
// and COUNTUP_TEST_FULLSCREEN (the program started with --fullscreen) show the
// screens larger, a small screen or COUNTUP_TEST_PANEL (a desktop panel of that
// many pixels along the bottom) smaller; the tests then click and look at the
// places the child sees.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desk_panel.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/scale.h"
#include "x_tools.h"

namespace window_test {

// Whether the program under test is the Windows build.
bool UnderWine();

// The shell words that start the program under test where it was built (under
// Wine for the Windows build), for the tests of its command line.
std::string ProgramCommand();

// The menu for `mode` as the program must paint it, from the built-in pictures.
platform::Bitmap ExpectedMenu(int mode);

// The first pixel of `expected` (within `area`, all of it by default) that the
// screen does not show with expected's (0, 0) at `origin`; empty when all agree.
std::string FirstMismatch(const Shot& shot, platform::Point origin, const platform::Bitmap& expected,
                          std::optional<platform::Rect> area = std::nullopt);

// The same for the screens shown larger as `view` (in screen coordinates) shows
// them: what the screen shows against the program's own scaling of `expected`.
std::string FirstScaledMismatch(const Shot& shot, const platform::Presentation& view, const platform::Bitmap& expected,
                                std::optional<platform::Rect> area = std::nullopt);

struct Geometry {
    platform::Point place;
    platform::Size size;
};
// Where the X server has the window and how large it is, frame not included.
std::optional<Geometry> WindowGeometry(unsigned long id);

class RealProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the program as `file_name`, with `sound` copied beside it as its
    // sound folder when given, and starts it with `env` added to the environment.
    // `arguments` follow the program's name on its command line.
    void Start(const std::string& file_name, const std::optional<std::filesystem::path>& sound = std::nullopt,
               const std::vector<std::string>& env = {}, const std::vector<std::string>& arguments = {});
    // The exit code once the program has ended within `timeout_ms`.
    std::optional<int> WaitExit(int timeout_ms);
    // Waits until the screen, with the 800 x 600 screens' top-left at their
    // centred place, shows `expected` within `area`; the last mismatch otherwise.
    std::string Shows(const platform::Bitmap& expected, std::optional<platform::Rect> area = std::nullopt,
                      int timeout_ms = 5000);
    // Whether the screen shows `expected` within `area` at least once from
    // just before `act` until `timeout_ms` after it: for what shows only a
    // moment, such as a feedback picture during its cue.
    std::string ShowsAfter(const std::function<void()>& act, const platform::Bitmap& expected,
                           std::optional<platform::Rect> area, int timeout_ms);
    // One look at whether the screen shows `expected` within `area`: the
    // first mismatch, or empty.
    std::function<std::string()> Looker(const platform::Bitmap& expected, std::optional<platform::Rect> area) const;
    std::string MenuShows(const platform::Bitmap& expected, int timeout_ms = 5000) {
        return Shows(expected, std::nullopt, timeout_ms);
    }
    // A left click at a client point of the 800 x 600 screens. Two clicks at one
    // point are made further apart than a double click, as a person makes them.
    void ClickAt(platform::Point client);
    void ClickMenu(platform::Point client) { ClickAt(client); }
    static platform::Point MiddleOf(const platform::Rect& r) {
        return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void OpenSubtraction();

    // How the screens are shown now, in screen coordinates.
    const platform::Presentation& View() const { return view_; }
    // The screens shown at their own size, centred, as at the start; or filling the screen.
    void ExpectWindowed();
    void ExpectFullScreen();
    // Waits until the window `id` covers what the current view says; the last geometry otherwise.
    std::string WindowFollowsView(unsigned long id, int timeout_ms = 3000);
    // The screen pixel at the middle of what shows the logical point `p`.
    platform::Point OnScreen(platform::Point p) const;
    platform::Color SeenAt(const Shot& shot, platform::Point p) const {
        const platform::Point at = OnScreen(p);
        return shot.At(at.x, at.y);
    }
    // The part of the screen that shows the logical rectangle `r` of the screens.
    Shot ScreenShotOf(const platform::Rect& r) const { return ScreenShot(view_.ToPhysical(r)); }
    // The sound folder the started program plays its cues from.
    static std::filesystem::path SoundFolder();

    std::filesystem::path folder_;
    // The folder in folder_ the program is copied to, and whether the program
    // that draws its message boxes goes beside it.
    std::filesystem::path bin_ = "bin";
    bool with_box_program_ = true;
    std::filesystem::path program_;
    pid_t pid_ = -1;
    platform::Size screen_;
    platform::Point menu_at_;
    platform::Presentation view_;
    platform::Point window_at_;
    platform::Scale desktop_scale_;
    // The part of the screen the window manager offers windows.
    platform::Rect work_;
    std::unique_ptr<DeskPanel> panel_;
    unsigned long menu_id_ = 0;
    unsigned long minus_id_ = 0;
    static constexpr std::chrono::milliseconds kApart{700};
    platform::Point last_click_{-1, -1};
    std::chrono::steady_clock::time_point last_click_time_{};
};

}  // namespace window_test
