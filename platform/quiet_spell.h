// When a sound output device that has fallen silent should be closed. An open
// device keeps a thread of the sound library waking many times a second even
// while paused; closing it a short while after the last cue lets an idle program
// use no processor at all, and the next cue opens a device again.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class QuietSpell {
public:
    // Long enough that a child answering digit after digit keeps one device.
    static constexpr int kCloseAfterMs = 2000;

    void Sounding() { close_at_.reset(); }
    void Silent(std::int64_t now_ms) { close_at_ = now_ms + kCloseAfterMs; }
    void Closed() { close_at_.reset(); }
    std::optional<std::int64_t> CloseAt() const { return close_at_; }
    bool Due(std::int64_t now_ms) const { return close_at_ && now_ms >= *close_at_; }

private:
    std::optional<std::int64_t> close_at_;
};

// The earlier of a waiter's own deadline and a device's close, so a wait wakes for it.
inline std::optional<std::int64_t> EarlierOf(std::optional<std::int64_t> deadline,
                                             std::optional<std::int64_t> close_at) {
    if (!close_at) return deadline;
    if (!deadline) return close_at;
    return *deadline < *close_at ? deadline : close_at;
}

}  // namespace platform
