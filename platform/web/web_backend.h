// The backend in a web page, for the WebAssembly build. The program's windows
// become parts of the page (see page.js); only the browser entry chooses it.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace platform {

// What the page needs to know of the program it shows.
struct WebPage {
    // The program's screen, which the page scales to fit the browser's window.
    Size screen;
    // Where the program's file is in the page's file system; the files it reads
    // lie around it as they do around the program on a disk.
    std::string program_path;
    // The narrowest thing a child taps, in screen pixels. Where the page would
    // show it narrower than a finger, on a phone held upright, the program's
    // page is told, to ask for the phone to be turned sideways.
    int smallest_target = 0;
};

std::unique_ptr<Backend> MakeWebBackend(const WebPage& page);

}  // namespace platform
