#include "platform/random.h"

#include <chrono>
#include <string>
#include <utility>

#include "platform/error.h"

namespace platform {

int TwisterRandom::Draw(int n) {
    if (n < 1) throw Error("a random draw needs at least one outcome, not " + std::to_string(n));
    // Taking the raw 32-bit output modulo n favours the low values unless n
    // divides 2^32; redrawing from the incomplete last block removes the bias.
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
    const auto outcomes = static_cast<std::uint64_t>(n);
    const std::uint64_t accepted = kRange - kRange % outcomes;
    for (;;) {
        const std::uint64_t raw = engine_();
        if (raw < accepted) return static_cast<int>(raw % outcomes);
    }
}

void TwisterRandom::Seed(std::uint64_t seed) {
    // seed_seq's mixing is fixed by the standard, so a seed means the same
    // numbers with every library, and both halves of the seed count.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

namespace {

RandomSource* g_replacement = nullptr;

}  // namespace

RandomSource& Random() {
    static TwisterRandom standard;
    return g_replacement != nullptr ? *g_replacement : standard;
}

RandomSource* SetRandom(RandomSource* source) { return std::exchange(g_replacement, source); }

std::uint64_t TimeOfDaySeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace platform
