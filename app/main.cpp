// The program's entry: the one place that chooses the real backend.
#include <cstdio>
#include <memory>

#include "app/countup.h"
#include "platform/error.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    std::unique_ptr<platform::Backend> backend;
    try {
        backend = platform::MakeSdlBackend();
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "countup: cannot start: %s\n", error.what());
        return 1;
    }
    // Without a display SDL would run on a driver that shows nothing, and the
    // program would sit there invisible.
    if (!platform::SdlHasDisplay()) {
        std::fputs("countup: cannot show its windows: no display found\n", stderr);
        return 1;
    }
    return RunCountup(*backend);
}
