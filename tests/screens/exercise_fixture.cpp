/*
 * Builds the exercise-screen fixture and its helpers. SetUp makes a fresh temporary folder holding
 * sound/0.wav and sound/1.wav, points the backend's program path into it, and only then runs the
 * base fixture's SetUp; TearDown runs the base TearDown before deleting the folder. ScriptedRandom
 * feeds the four draws that Play queues before its click. The click helpers act on the menu's and
 * the exercise screen's hot zones. Cues are counted by matching the sample count of each started
 * clip against the two cue lengths.
 */
#include "tests/screens/exercise_fixture.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "menu/mainUnit.h"
#include "tests/wav_file.h"

namespace countup_test {

int ScriptedRandom::Draw(int n) {
    // The n is recorded before the script is checked, so asked also lists draws made after the
    // script ran out.
    asked.push_back(n);
    if (next.empty()) {
        ADD_FAILURE() << "a draw from 0 to " << n - 1 << " after the scripted draws ran out";
        return 0;
    }
    const int value = next.front();
    next.pop_front();
    EXPECT_LT(value, n) << "a scripted draw out of range";
    return value;
}

void WriteWav(const std::filesystem::path& path, int frames, int pitch_hz) {
    test_wav::Write(path, kRate, 1, static_cast<std::uint32_t>(frames), [pitch_hz](std::uint32_t i) {
        // Each sample is 8000·sin(2π·pitch·i/44100) in double arithmetic, so it stays well inside
        // the 16-bit range.
        return static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * pitch_hz * i / kRate));
    });
}

void ExerciseTest::SetUp() {
    // A folder no other test has: ctest runs tests side by side in processes
    // whose fixtures may sit at the same address (the address sanitizer lays
    // out every process's heap alike), and one test's clean-up once took away
    // another's sound files.
    std::random_device entropy;
    do {
        folder = std::filesystem::temp_directory_path() / ("countup-test-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(folder));
    std::filesystem::create_directory(folder / "sound");
    // The right cue has 11025 frames and the wrong cue 8820, which is what RightCues and WrongCues
    // match on.
    WriteWav(folder / "sound" / "0.wav", kRightFrames, 880);
    WriteWav(folder / "sound" / "1.wav", kWrongFrames, 220);
    // As the real backends give it, with / between folders on every system.
    backend.SetProgramPath((folder / "countup").generic_string());
    ProgramTest::SetUp();
}

void ExerciseTest::TearDown() {
    ProgramTest::TearDown();
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::filesystem::remove_all(folder, ignored);
}

void ExerciseTest::Play(std::initializer_list<int> draws) {
    // The draws are queued before the click, so they are already waiting when the problem is set
    // up.
    random.Push(draws);
    Click(Form1, Middle(Form1->Imgplay.Bounds()));
}

void ExerciseTest::ClickBackground() { Click(FormPlus, kBackground); }

platform::Point ExerciseTest::DigitButton(int d) {
    // The digit is used as the index, so d must be 0 to 9.
    const platform::HotZone* zones[10] = {&FormPlus->Img_0, &FormPlus->Img_1, &FormPlus->Img_2, &FormPlus->Img_3,
                                          &FormPlus->Img_4, &FormPlus->Img_5, &FormPlus->Img_6, &FormPlus->Img_7,
                                          &FormPlus->Img_8, &FormPlus->Img_9};
    return Middle(zones[d]->Bounds());
}

void ExerciseTest::Digit(int d) { Click(FormPlus, DigitButton(d)); }

void ExerciseTest::TypeNumber(int n) {
    // The digits are clicked from left to right, so 10 clicks 1 and then 0; n must not be
    // negative.
    for (char c : std::to_string(n)) Digit(c - '0');
}

void ExerciseTest::Solve() {
    // For 3 + 2 this clicks 3, 2 and then 5.
    TypeNumber(OperandA);
    TypeNumber(OperandB);
    TypeNumber(Sum);
}

void ExerciseTest::CloseScreen() { Click(FormPlus, Middle(FormPlus->ImgClose.Bounds())); }

namespace {

int CuesOfLength(const platform::HeadlessBackend& backend, std::size_t samples) {
    int n = 0;
    for (const auto& call : backend.SoundCalls())
        if (call.kind == platform::HeadlessBackend::SoundCall::Kind::Start && call.clip.samples.size() == samples) ++n;
    return n;
}

}  // namespace

int ExerciseTest::RightCues() const { return CuesOfLength(backend, kRightFrames); }
int ExerciseTest::WrongCues() const { return CuesOfLength(backend, kWrongFrames); }

}  // namespace countup_test
