/*
 * Runs window tests against the SDL backend on an X display. Each window is filled with a pattern
 * whose colour gives away each pixel's position, so a screen shot can be checked pixel by pixel.
 * SetUp creates the backend and parks the pointer. The Show helpers create and place a window,
 * wait for its expose event, and only then present the pattern. Collect and CollectFor gather
 * events until a condition is met or a deadline passes.
 */
#include "backend_fixture.h"

#include <sstream>

namespace window_test {

using platform::Event;

platform::Color PatternAt(int x, int y) {
    // Red and green are the low bytes of x and y, and blue packs the next four bits of each, XORed
    // with 0x5A. For example, (300, 10) gives 44, 10 and 0x10 ^ 0x5A = 74. Each pixel below 4096
    // in both directions gets its own colour.
    return platform::Color{static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y & 0xFF),
                           static_cast<std::uint8_t>((((x >> 8) << 4) | (y >> 8)) ^ 0x5A)};
}

platform::Bitmap Pattern(int width, int height) {
    platform::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, PatternAt(x, y));
    return b;
}

// Returns an empty string when every pixel of area matches; otherwise it describes the first
// mismatch in row order. `origin` is where window pixel (0, 0) sits on screen.
std::string FirstPatternMismatch(const Shot& shot, platform::Point origin, const platform::Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const platform::Color want = PatternAt(x, y);
            const platform::Color got = shot.At(origin.x + x, origin.y + y);
            if (got != want) {
                std::ostringstream s;
                s << "window pixel (" << x << ", " << y << ") at screen (" << origin.x + x << ", " << origin.y + y
                  << ") is " << int{got.r} << "," << int{got.g} << "," << int{got.b} << ", want " << int{want.r} << ","
                  << int{want.g} << "," << int{want.b};
                return s.str();
            }
        }
    }
    return {};
}

Events OfKind(const Events& events, Event::Kind kind) {
    Events out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

void BackendTest::SetUp() {
    // Fails early when no display is set.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tools/xvfb-session.sh";
    backend_ = platform::MakeSdlBackend();
    ASSERT_TRUE(platform::SdlHasDisplay());
    // The pointer starts away from every window the tests open.
    Xdo("mousemove 5 5");
    // Reads and discards the events of the next 50 ms before a test begins.
    CollectFor(50);
}

void BackendTest::TearDown() { backend_.reset(); }

platform::WindowHandle BackendTest::ShowPatternWindow(const platform::WindowOptions& options) {
    const platform::WindowHandle w = backend_->CreateWindow(options);
    ShowWithPattern(w, options.client, platform::CentredPlace(backend_->ScreenSize(), backend_->OuterSize(w)));
    return w;
}

platform::WindowHandle BackendTest::ShowPatternWindowAt(const platform::WindowOptions& options, platform::Point place) {
    const platform::WindowHandle w = backend_->CreateWindow(options);
    ShowWithPattern(w, options.client, place);
    return w;
}

void BackendTest::ShowWithPattern(platform::WindowHandle w, platform::Size size, platform::Point place) {
    backend_->ShowWindow(w, place);
    EXPECT_TRUE(WaitExposed(w));
    const platform::Bitmap pattern = Pattern(size.width, size.height);
    backend_->Present(w, pattern, pattern.Bounds());
}

Events BackendTest::Collect(const std::function<bool(const Events&)>& done, int timeout_ms) {
    Events events;
    const std::int64_t deadline = backend_->NowMs() + timeout_ms;
    Event e;
    while (!done(events) && backend_->WaitEvent(e, deadline) == platform::WaitResult::Event) events.push_back(e);
    const Events more = CollectFor(200);
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

Events BackendTest::CollectFor(int ms) {
    Events events;
    const std::int64_t deadline = backend_->NowMs() + ms;
    Event e;
    while (backend_->WaitEvent(e, deadline) == platform::WaitResult::Event) events.push_back(e);
    return events;
}

bool BackendTest::WaitExposed(platform::WindowHandle window) {
    const Events events = Collect([window](const Events& got) {
        for (const Event& e : got)
            if (e.kind == Event::Kind::Expose && e.window == window) return true;
        return false;
    });
    // Checks the returned list again, since Collect also returns when the deadline passes without
    // an expose.
    for (const Event& e : events)
        if (e.kind == Event::Kind::Expose && e.window == window) return true;
    return false;
}

platform::Point BackendTest::CentredScreenPoint(platform::Size outer, platform::Point client) const {
    // Adds the client offset to the same centred outer position that ShowPatternWindow uses.
    const platform::Point place = platform::CentredPlace(backend_->ScreenSize(), outer);
    return platform::Point{place.x + client.x, place.y + client.y};
}

}  // namespace window_test
