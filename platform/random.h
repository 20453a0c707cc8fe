// The program's random generator. Exercises ask it for whole numbers through
// Draw(n); tests put a scripted source in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to n - 1, each equally likely; n is at least 1.
    // Every call advances the source, also when n is 1.
    virtual int Draw(int n) = 0;
    virtual void Seed(std::uint64_t seed) = 0;
};

// Mersenne twister with our own unbiased mapping, so a seed gives the same
// numbers with every standard library.
class TwisterRandom final : public RandomSource {
public:
    int Draw(int n) override;
    void Seed(std::uint64_t seed) override;

private:
    std::mt19937 engine_{5489u};
};

// The generator the program draws from; a TwisterRandom unless replaced.
RandomSource& Random();
// Puts `source` in place of the generator (nullptr restores the default one)
// and returns the one it replaced (nullptr for the default one).
RandomSource* SetRandom(RandomSource* source);

// `source` in place of the generator for the guard's lifetime; the generator
// before it comes back however the scope ends, so a failed test never leaves a
// destroyed source behind for the next one.
class ScopedRandom {
public:
    explicit ScopedRandom(RandomSource& source) : previous_(SetRandom(&source)) {}
    ~ScopedRandom() { SetRandom(previous_); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    RandomSource* previous_;
};

// A seed taken from the time of day, finer than a second.
std::uint64_t TimeOfDaySeed();

}  // namespace platform
