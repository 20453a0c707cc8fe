// SDL draws a message box from a child process, a copy of the program, and waits
// for it without heeding signals. While a BoxProcessScope lives:
// - SIGTERM, SIGINT and SIGHUP take the box down at once; when the scope ends,
//   the signal is raised again, so the program ends exactly as it would have
//   without the box (SDL's quit for the first two, the default end for SIGHUP);
// - the box process ends whenever the program ends, even by SIGKILL.
// A signal the program ignores stays ignored.
#pragma once

namespace platform {

class BoxProcessScope {
public:
    BoxProcessScope();
    ~BoxProcessScope();
    BoxProcessScope(const BoxProcessScope&) = delete;
    BoxProcessScope& operator=(const BoxProcessScope&) = delete;

    // Whether a signal came while the scope lived; the box then did not answer.
    bool Interrupted() const;
};

}  // namespace platform
