// A real SDL backend on the test's private X server, and the little the tests
// repeat: a window at its centred place showing a known pattern, and collecting
// the events that some outside input caused.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/sdl/sdl_backend.h"
#include "x_tools.h"

namespace window_test {

// A colour for every pixel of a window up to 1024 × 1024, none twice, so a
// pixel found on the screen tells exactly which window pixel it is.
platform::Color PatternAt(int x, int y);
platform::Bitmap Pattern(int width, int height);

// The first pixel of `area` on the screen that does not show the pattern drawn
// with its (0, 0) at `origin`; empty when all match.
std::string FirstPatternMismatch(const Shot& shot, platform::Point origin, const platform::Rect& area);

using Events = std::vector<platform::Event>;

std::vector<platform::Event> OfKind(const Events& events, platform::Event::Kind kind);

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a window, shows it at its centred place, waits until it is on the
    // screen and draws the pattern over it. Returns the handle.
    platform::WindowHandle ShowPatternWindow(const platform::WindowOptions& options);
    // Shows a window with its outer top-left at `place` and draws the pattern.
    platform::WindowHandle ShowPatternWindowAt(const platform::WindowOptions& options, platform::Point place);

    void ShowWithPattern(platform::WindowHandle w, platform::Size size, platform::Point place);

    // Events until `done` holds for those collected (then a little longer, so an
    // event too many shows), or until `timeout_ms` pass.
    Events Collect(const std::function<bool(const Events&)>& done, int timeout_ms = 5000);
    // Events arriving within `ms`.
    Events CollectFor(int ms);
    // Waits until the window is exposed; false when that never comes.
    bool WaitExposed(platform::WindowHandle window);

    // The screen point of a client point of a window shown at its centred place.
    platform::Point CentredScreenPoint(platform::Size outer, platform::Point client) const;

    std::unique_ptr<platform::Backend> backend_;
};

}  // namespace window_test
