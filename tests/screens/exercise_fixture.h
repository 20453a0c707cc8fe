// The exercise screen under test: the whole program on the headless backend,
// with scripted random draws and cue sounds of our own in a temporary program
// folder, and helpers that act as a child does (Play, digits, a click to go on).
#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "exercise/Unitplus.h"
#include "platform/random.h"
#include "tests/screens/program_fixture.h"

namespace countup_test {

// Gives the draws it was told, in order; a draw past them fails the test (and
// gives 0 so the program can go on to the test's end). Remembers every n it
// was asked for.
class ScriptedRandom final : public platform::RandomSource {
public:
    void Push(std::initializer_list<int> draws) { next.insert(next.end(), draws); }
    int Draw(int n) override;
    void Seed(std::uint64_t) override { ++seeds; }

    std::deque<int> next;
    std::vector<int> asked;
    int seeds = 0;
};

// A 16-bit mono WAV of `frames` frames at 44.1 kHz with a tone whose pitch tells
// cues apart.
void WriteWav(const std::filesystem::path& path, int frames, int pitch_hz = 440);

inline constexpr int kRate = 44100;
// Our test cues have lengths that tell them apart in the sound log.
inline constexpr int kRightFrames = kRate / 4;
inline constexpr int kWrongFrames = kRate / 5;

class ExerciseTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Play on the menu (with addition chosen) and wait until the problem is set
    // up from these four draws: first addend, second addend, column, row.
    void Play(std::initializer_list<int> draws = {0, 0, 0, 0});
    // A click on the screen's background, where no hot zone lies.
    void ClickBackground();
    void Digit(int d);
    // Every digit of n, in order.
    void TypeNumber(int n);
    // Types both addends and the sum right.
    void Solve();
    void CloseScreen();

    // The point at the middle of digit d's button.
    static platform::Point DigitButton(int d);
    static constexpr platform::Point kBackground{700, 560};

    // Cues started so far, told apart by their lengths.
    int RightCues() const;
    int WrongCues() const;

    ScriptedRandom random;
    platform::ScopedRandom random_in_place{random};
    std::filesystem::path folder;  // the program's own folder, holding sound/
};

}  // namespace countup_test
