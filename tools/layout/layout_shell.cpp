// Writes the screens' hot zones as shell arrays (x y width height, in window
// coordinates), so that scripts which click on the real program click where the
// program's own layout puts its buttons.
#include <cstdio>

#include "exercise/layout.h"
#include "menu/menu_layout.h"

namespace {

void Zone(const char* name, const platform::Rect& r) {
    std::printf("%s=(%d %d %d %d)\n", name, r.left, r.top, r.Width(), r.Height());
}

}  // namespace

int main() {
    std::puts("# Generated from menu/menu_layout.h and exercise/layout.h; do not edit.");
    Zone("zone_plus", menu_layout::kPlus);
    Zone("zone_minus", menu_layout::kMinus);
    Zone("zone_play", menu_layout::kPlay);
    Zone("zone_exit", menu_layout::kExit);
    Zone("zone_close", layout::kClose);
    Zone("zone_level_up", layout::kLevelUp);
    Zone("zone_level_down", layout::kLevelDown);
    for (int d = 0; d < 10; ++d) {
        char name[16];
        std::snprintf(name, sizeof name, "zone_digit_%d", d);
        Zone(name, layout::DigitButton(d));
    }
    Zone("zone_feedback", layout::kFeedbackArea);
    return 0;
}
