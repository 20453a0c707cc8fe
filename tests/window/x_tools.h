// What the window tests need from outside the program: the X tools that act as
// the user (xdotool) and as the eye (import), on the private X server that
// tools/xvfb-session.sh started for the test run.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace window_test {

// Runs a shell command; its exit status (-1 when it could not run).
int Shell(const std::string& command);
// Runs a shell command and returns what it printed.
std::string ShellOutput(const std::string& command);

// A file name in /tmp of this test process alone; test runs may go side by side.
std::string TempPath(const std::string& name);

// Looks at `done` again and again until it holds or `limit` has passed, with
// one last look begun after that; whether it held. For what a test must wait
// for (a window, a pixel, a process's state) rather than a guess of how long
// that takes on a loaded machine.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// xdotool with these arguments; true when it succeeded.
bool Xdo(const std::string& arguments);

// Whether a window manager runs on the display.
bool UnderWindowManager();

// The X id of the visible window with exactly this title, or 0.
unsigned long WindowIdByTitle(const std::string& title);

// A window manager's frame around a client, from _NET_FRAME_EXTENTS; zeros without one.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Extents FrameExtents(unsigned long window_id);

// The names of the _NET_WM_STATE atoms a window has, separated by commas.
std::string NetWmState(unsigned long window_id);

// The screen, or a part of it, as the X server holds it at one moment.
struct Shot {
    // The part's top-left corner on the screen; (0, 0) for the whole screen.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    // The pixel at screen point (x, y), which must lie in the part.
    platform::Color At(int x, int y) const;
};
Shot ScreenShot();
// Only `part` of the screen (screen coordinates, cut to the screen): a
// window's worth of a 4K screen in a fraction of the whole's time, so that a
// look at a short-lived picture is not outlasted by the picture.
Shot ScreenShot(const platform::Rect& part);
// A screen shot that `import -window root -depth 8 ppm:<path>` saved.
Shot ReadShot(const std::string& ppm_path);

}  // namespace window_test
