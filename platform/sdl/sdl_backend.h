// The backend on real windows, through SDL2 and what window_system.h asks of the
// system beneath it. Only the program's entry and the window tests choose it;
// everything else sees a platform::Backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

// How the program's screens (its borderless windows) are shown.
struct ScreenOptions {
    // Every screen fills its monitor, the picture as large as fits and
    // centred; otherwise each is shown at the desktop's scale. F11 switches.
    bool fullscreen = false;
};

// Starts SDL's video; throws Error with SDL's reason when it cannot start.
// One at a time: SDL keeps its state per process.
std::unique_ptr<Backend> MakeSdlBackend(const ScreenOptions& screens = {});

// False when SDL runs on a driver that shows nothing. With no display reachable
// SDL falls back to such a driver without a word, so a real run asks this right
// after MakeSdlBackend and says so instead of running invisibly.
bool SdlHasDisplay();

// The languages the user prefers, the most preferred first, as the system names
// them: the environment on X11, the user's display languages on Windows. Needs
// no backend.
std::vector<std::string> SdlPreferredLanguages();

}  // namespace platform
