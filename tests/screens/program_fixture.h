// The whole program on the headless backend: the five windows made as start-up
// makes them, the main window shown and painted, and helpers to click, type,
// uncover a window and read what a window has presented.
//
// Tests derive from ProgramTest (or use it with TEST_F). Time is virtual: every
// helper that acts runs the loop until nothing more will happen, which includes
// any armed timer firing and any sound cue's wait.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/click_counter.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/picture.h"

namespace countup_test {

inline constexpr platform::Size kTestScreen{1280, 1024};

struct StartOptions {
    platform::Size screen = kTestScreen;
    std::string program_path = "/usr/lib/countup/countup";
    // How start-up makes the windows: CreateWindows, or CreateMenuFirst as a page does.
    void (*create_windows)(platform::Application&) = nullptr;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override { EndProgram(); }

    // On `backend` as the test has set it up: puts every module-level value back
    // to its start value, makes the windows, shows the main window and runs until
    // its first paint has reached the screen.
    void StartProgram(void (*create_windows)(platform::Application&) = nullptr);
    // Destroys the windows, the last created first, as the end of the program does.
    void EndProgram();
    // Ends the program and starts it again on a fresh backend set up by `options`.
    void RestartProgram(const StartOptions& options = {});

    // --- acting, each followed by Settle ---
    // A left click (press and release at the same point) in client coordinates.
    // It is made now, unless it would then make a double click with the click
    // before (same window, same place, soon after): then just late enough not to,
    // and a timer that falls due meanwhile fires first.
    void Click(const platform::Form* form, platform::Point at);
    // `count` quick clicks at one point, kQuickMs apart, starting as Click does:
    // the second is the second press of a double click, the third starts anew.
    void Clicks(const platform::Form* form, platform::Point at, int count);
    static constexpr int kQuickMs = 100;
    // A key that types `c` into whichever window has the keyboard.
    void Type(char32_t c);
    void Press(platform::KeyStroke key);
    // The system asks for `area` of the window to be drawn again (the whole
    // window when empty), as when something that covered it goes away.
    void Uncover(const platform::Form* form, platform::Rect area = {});
    // Runs the loop until nothing more will happen.
    void Settle();
    // Runs the loop for `ms` of virtual time.
    void RunFor(int ms);

    // --- looking ---
    // What the window has presented so far, in client coordinates.
    const platform::Bitmap& Screen(const platform::Form* form) const;
    platform::Color ScreenPixel(const platform::Form* form, int x, int y) const;
    // Visible on the (virtual) screen.
    bool OnScreen(const platform::Form* form) const;
    // The shown window in front of all others, or nullptr.
    const platform::Form* FrontForm() const;
    const platform::HeadlessBackend::WindowState& NativeWindow(const platform::Form* form) const;

    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Application> app;

private:
    // The fixture's own clicks, counted as the backend counts them.
    platform::ClickCounter clicks_;
};

// The middle of a rectangle, a safe point to click on a zone.
constexpr platform::Point Middle(const platform::Rect& r) {
    return platform::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// `picture` drawn by its own mode onto a copy of `below` at `at`.
platform::Bitmap DrawnOver(const platform::Bitmap& below, const platform::Picture& picture, platform::Point at);

// Whether `actual` and `expected` agree on every pixel of `area`; on failure names
// the first pixel, row by row, that differs.
::testing::AssertionResult SameIn(const platform::Bitmap& actual, const platform::Bitmap& expected,
                                  const platform::Rect& area);

}  // namespace countup_test
