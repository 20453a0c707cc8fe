/*
 * Runs the whole program for screen tests on the fixture's headless backend. StartProgram resets
 * module-level state, builds an Application on the backend, creates the windows, shows the main
 * form and settles. Each acting helper posts a click, key or expose event to the backend and then
 * runs the loop until idle, so a test always looks at the settled result. Looking helpers read the
 * backend's record for a window by its form's handle. RestartProgram destroys the old application
 * before the backend it was built on is replaced.
 */
#include "tests/screens/program_fixture.h"

#include <algorithm>

#include "app/countup.h"
#include "exercise/Unitplus.h"
#include "menu/mainUnit.h"

namespace countup_test {

namespace {

// Formats a colour for failure messages, e.g. {1, 2, 3} becomes "(1, 2, 3)".
std::string ColourText(platform::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

void ProgramTest::StartProgram(void (*create_windows)(platform::Application&)) {
    // A process starts with these; one test binary starts the program many times.
    Mode = 0;
    ResetExerciseState();
    app = std::make_unique<platform::Application>(backend);
    (create_windows ? create_windows : CreateWindows)(*app);
    app->ShowMainForm();
    // The main window's first paint must reach the backend's screen before a test reads it.
    Settle();
}

void ProgramTest::EndProgram() { app.reset(); }

void ProgramTest::RestartProgram(const StartOptions& options) {
    EndProgram();
    backend = platform::HeadlessBackend();
    // A fresh counter, so a click made before the restart cannot join the first click after it.
    clicks_ = platform::ClickCounter();
    backend.SetScreenSize(options.screen);
    backend.SetProgramPath(options.program_path);
    StartProgram(options.create_windows);
}

void ProgramTest::Click(const platform::Form* form, platform::Point at) { Clicks(form, at, 1); }

void ProgramTest::Clicks(const platform::Form* form, platform::Point at, int count) {
    std::int64_t start = backend.NowMs();
    const auto press_at = [&](std::int64_t time) {
        return platform::Press{form->Handle(), platform::MouseButton::Left, at, static_cast<std::uint32_t>(time)};
    };
    // If the first press would join the counter's current sequence, the run is pushed to
    // FreshFrom. std::max keeps it from moving earlier: now 1000 and FreshFrom 1150 put the
    // presses at 1150, 1250 and so on.
    if (clicks_.Continues(press_at(start))) start = std::max<std::int64_t>(start, clicks_.FreshFrom());
    for (int i = 0; i < count; ++i) {
        // Count 3 starting at 1000 gives presses at 1000, 1100 and 1200.
        const std::int64_t time = start + i * kQuickMs;
        // Counted here as well as posted, so the next Click can see where the sequence stands.
        clicks_.Count(press_at(time));
        backend.PostClick(form->Handle(), at, platform::MouseButton::Left, time);
    }
    Settle();
}

void ProgramTest::Type(char32_t c) { Press(platform::KeyStroke{platform::SpecialKey::None, c, false}); }

void ProgramTest::Press(platform::KeyStroke key) {
    backend.PostKey(key);
    Settle();
}

void ProgramTest::Uncover(const platform::Form* form, platform::Rect area) {
    backend.PostExpose(form->Handle(), area);
    Settle();
}

void ProgramTest::Settle() { app->RunUntilIdle(); }

// Runs to an absolute virtual time: now 500 and ms 200 run the loop until 700.
void ProgramTest::RunFor(int ms) { app->RunUntil(backend.NowMs() + ms); }

const platform::HeadlessBackend::WindowState& ProgramTest::NativeWindow(const platform::Form* form) const {
    return backend.Window(form->Handle());
}

const platform::Bitmap& ProgramTest::Screen(const platform::Form* form) const { return NativeWindow(form).screen; }

platform::Color ProgramTest::ScreenPixel(const platform::Form* form, int x, int y) const {
    return Screen(form).Pixel(x, y);
}

bool ProgramTest::OnScreen(const platform::Form* form) const {
    // The handle is checked first, so the backend is never asked about kNoWindow.
    return form->Handle() != platform::kNoWindow && backend.HasWindow(form->Handle()) && NativeWindow(form).visible;
}

const platform::Form* ProgramTest::FrontForm() const {
    // The last entry of VisibleWindows is taken as the front one.
    const std::vector<platform::WindowHandle> shown = backend.VisibleWindows();
    if (shown.empty()) return nullptr;
    for (const platform::Form* form : app->Forms())
        if (form->Handle() == shown.back()) return form;
    // The front window belongs to none of the application's forms.
    return nullptr;
}

platform::Bitmap DrawnOver(const platform::Bitmap& below, const platform::Picture& picture, platform::Point at) {
    // Draws on a copy, leaving `below` unchanged for further comparisons.
    platform::Bitmap out = below;
    picture.Draw(out, at.x, at.y);
    return out;
}

::testing::AssertionResult SameIn(const platform::Bitmap& actual, const platform::Bitmap& expected,
                                  const platform::Rect& area) {
    // Scans row by row and stops at the first mismatch. An empty area checks nothing and succeeds.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const platform::Color a = actual.Pixel(x, y);
            const platform::Color e = expected.Pixel(x, y);
            if (a != e)
                return ::testing::AssertionFailure() << "first differing pixel (" << x << ", " << y
                                                     << "): " << ColourText(a) << ", expected " << ColourText(e);
        }
    return ::testing::AssertionSuccess();
}

}  // namespace countup_test
