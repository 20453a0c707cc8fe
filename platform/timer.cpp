/*
 * Each timer is registered with its application while it lives and falls due by the backend's
 * clock.
 */
#include "platform/timer.h"

#include "platform/application.h"

namespace platform {

Timer::Timer(Application& app, int interval_ms) : app_(app), interval_ms_(interval_ms) { app_.AddTimer(this); }

Timer::~Timer() { app_.RemoveTimer(this); }

void Timer::SetEnabled(bool enabled) {
    // Only arming a disarmed timer sets a due time: now 5000 and interval 1000 give 6000.
    if (enabled && !enabled_) due_ms_ = app_.GetBackend().NowMs() + interval_ms_;
    enabled_ = enabled;
}

}  // namespace platform
