// A timer of the event loop. It fires on the user-interface thread, between
// handlers, after any pending paint; it asks the backend's clock for the time, so
// the virtual clock of the headless backend drives it too.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Application;

class Timer {
public:
    explicit Timer(Application& app, int interval_ms = 1000);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_ms_; }
    void SetInterval(int ms) { interval_ms_ = ms; }

    bool Enabled() const { return enabled_; }
    // Arming starts the count; arming an armed timer leaves its running count alone.
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    friend class Application;
    Application& app_;
    int interval_ms_;
    bool enabled_ = false;
    std::int64_t due_ms_ = 0;
};

}  // namespace platform
