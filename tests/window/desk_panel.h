// A desktop panel as a netbook's or a classroom desktop's: a dock window along
// the bottom of the screen that reserves its strip, so that a window manager
// takes the strip out of the work area it offers windows.
#pragma once

#include <memory>

#include "platform/geometry.h"

namespace window_test {

class DeskPanel {
public:
    // Puts a panel `height` pixels tall along the bottom of the screen and waits
    // until the window manager's work area leaves it out.
    explicit DeskPanel(int height);
    ~DeskPanel();
    DeskPanel(const DeskPanel&) = delete;
    DeskPanel& operator=(const DeskPanel&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The part of the screen a window manager offers windows (_NET_WORKAREA), or the
// whole screen of `screen` pixels where no window manager says.
platform::Rect WorkArea(platform::Size screen);

}  // namespace window_test
