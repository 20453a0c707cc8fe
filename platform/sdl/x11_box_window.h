// The message box's window: the text over one OK button, modal over the
// program's window, drawn with cairo on Xlib.
#pragma once

#include <cstdint>
#include <string>

namespace platform::x11 {

struct BoxRequest {
    std::string title;
    std::string text;
    unsigned long parent = 0;  // the X window the box belongs to; 0 for none
    double scale = 1;          // the desktop's scale, as the program shows its screens
};

enum class BoxResult {
    Dismissed,  // shown, and closed by the user
    NotShown,   // no display, or the window could not be made
};

BoxResult ShowBox(const BoxRequest& request);

}  // namespace platform::x11
