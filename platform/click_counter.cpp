#include "platform/click_counter.h"

#include <cstdlib>

namespace platform {

bool ClickCounter::Continues(const Press& press) const {
    // Unsigned subtraction keeps the spacing right across the clock's wrap; a
    // press stamped before the last one comes out huge and starts anew.
    const std::uint32_t spacing = press.time_ms - last_.time_ms;
    return count_ > 0 && press.window == last_.window && press.button == last_.button && spacing <= interval_ms_ &&
           std::abs(press.pos.x - last_.pos.x) <= slop_ && std::abs(press.pos.y - last_.pos.y) <= slop_;
}

int ClickCounter::Count(const Press& press) {
    count_ = Continues(press) ? count_ + 1 : 1;
    last_ = press;
    return count_;
}

}  // namespace platform
