// A separate program for what only a fresh process can show: the path it was
// started from and what SDL found to draw on.
//   backend_probe path      prints the program's own path
//   backend_probe display   prints "display" or "no display"
//   backend_probe message   shows a message box and prints "shown" once it is gone
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/error.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        auto backend = platform::MakeSdlBackend();
        if (std::strcmp(argv[1], "path") == 0) {
            std::printf("%s\n", backend->ProgramPath().c_str());
        } else if (std::strcmp(argv[1], "display") == 0) {
            std::printf("%s\n", platform::SdlHasDisplay() ? "display" : "no display");
        } else if (std::strcmp(argv[1], "message") == 0) {
            backend->ShowMessage(platform::kNoWindow, "probe", "message text");
            std::printf("shown\n");
        } else {
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
