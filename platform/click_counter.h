// Counts quick presses of one button at one spot of one window, the rule every
// backend applies before the layer sees a press: the second press of a double
// click counts 2, a third quick one 3, and so on.
//
// Times are those the window system stamped on the presses, so presses made
// while the program was busy keep their true spacing. They are 32-bit
// milliseconds that wrap (an X server's clock does after 49 days); spacing is
// taken modulo 2^32, so a pair across the wrap is still a pair.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/geometry.h"

namespace platform {

struct Press {
    WindowHandle window = kNoWindow;
    MouseButton button = MouseButton::Left;
    Point pos{};  // anywhere, as long as all presses use the same frame
    std::uint32_t time_ms = 0;
};

class ClickCounter {
public:
    // A desktop's usual double-click spacing and the pointer's allowed wander.
    static constexpr std::uint32_t kIntervalMs = 500;
    static constexpr int kSlop = 4;

    ClickCounter() = default;
    // A window system whose user sets the spacing and the wander has its own.
    ClickCounter(std::uint32_t interval_ms, int slop) : interval_ms_(interval_ms), slop_(slop) {}

    // The count of `press`, which comes after every press counted so far.
    int Count(const Press& press);
    // Whether `press` would carry on the run of quick presses before it.
    bool Continues(const Press& press) const;
    // The first time at which a press no longer carries on the run.
    std::uint32_t FreshFrom() const { return last_.time_ms + interval_ms_ + 1; }

private:
    std::uint32_t interval_ms_ = kIntervalMs;
    int slop_ = kSlop;
    int count_ = 0;
    Press last_{};
};

}  // namespace platform
