#include "platform/sdl/x11_box_process.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <new>

namespace platform {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Shared between the program and the box process, which write to it from a
// signal handler and from the first moments after fork.
struct Shared {
    std::atomic<pid_t> box{0};
    std::atomic<int> ending{0};
};
static_assert(std::atomic<pid_t>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

Shared* g_shared = nullptr;
// Set only on the main thread, while a scope lives; a fork copies its value.
bool g_box_up = false;
pid_t g_program = 0;
volatile sig_atomic_t g_signal = 0;
struct sigaction g_earlier[3];
bool g_replaced[3] = {false, false, false};

void InBoxProcess() {
    if (!g_box_up || g_shared == nullptr) return;
    // The box goes when the program goes, however it goes; if the program went
    // before this line, the box is not drawn at all.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != g_program) _exit(1);
    // The program's handlers would only take a signal as a wish to quit.
    for (int sig : kEndingSignals) std::signal(sig, SIG_DFL);
    g_shared->box.store(getpid());
    // A signal that came before the line above found no box to end.
    if (g_shared->ending.load() != 0) _exit(1);
}

void OnEndingSignal(int sig) {
    g_signal = sig;
    g_shared->ending.store(1);
    const pid_t box = g_shared->box.load();
    // Only a child not yet collected: once SDL has collected the box process,
    // its number may already belong to another.
    siginfo_t info{};
    if (box > 0 && waitid(P_PID, static_cast<id_t>(box), &info, WEXITED | WNOHANG | WNOWAIT) == 0) kill(box, SIGKILL);
}

bool Prepare() {
    if (g_shared != nullptr) return true;
    void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return false;
    g_shared = new (page) Shared;
    pthread_atfork(nullptr, nullptr, InBoxProcess);
    return true;
}

}  // namespace

BoxProcessScope::BoxProcessScope() {
    if (!Prepare()) return;
    g_shared->box.store(0);
    g_shared->ending.store(0);
    g_signal = 0;
    g_program = getpid();
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&action.sa_mask, sig);
    for (int i = 0; i < 3; ++i) {
        g_replaced[i] = false;
        if (sigaction(kEndingSignals[i], nullptr, &g_earlier[i]) != 0) continue;
        if (g_earlier[i].sa_handler == SIG_IGN) continue;
        g_replaced[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
    g_box_up = true;
}

BoxProcessScope::~BoxProcessScope() {
    g_box_up = false;
    for (int i = 0; i < 3; ++i)
        if (g_replaced[i]) sigaction(kEndingSignals[i], &g_earlier[i], nullptr);
    if (g_shared != nullptr) g_shared->box.store(0);
    // Now as it would have come without the box.
    if (g_signal != 0) raise(g_signal);
}

bool BoxProcessScope::Interrupted() const { return g_signal != 0; }

}  // namespace platform
