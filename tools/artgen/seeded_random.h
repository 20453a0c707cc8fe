// Randomness for decoration (confetti, stars) that is the same on every run and
// with every standard library: std::mt19937's raw output is fixed by the standard,
// but std::uniform_*_distribution is not, so the mapping to ranges is our own.
#pragma once

#include <cstdint>
#include <random>

namespace artgen {

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // A whole number from 0 to n - 1 (n >= 1); the tiny bias of the multiply is
    // of no concern for decoration.
    int Below(int n) {
        return static_cast<int>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >> 32);
    }
    // A real number in [0, 1).
    double Unit() { return engine_() / 4294967296.0; }
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::mt19937 engine_;
};

}  // namespace artgen
