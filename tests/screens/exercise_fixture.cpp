#include "tests/screens/exercise_fixture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

#include "menu/mainUnit.h"

namespace countup_test {

int ScriptedRandom::Draw(int n) {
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
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v)).put(char(v >> 8)); };
    const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (int i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * pitch_hz * i / kRate))));
}

void ExerciseTest::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             ("countup-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(folder / "sound");
    WriteWav(folder / "sound" / "0.wav", kRightFrames, 880);
    WriteWav(folder / "sound" / "1.wav", kWrongFrames, 220);
    // As the real backends give it, with / between folders on every system.
    backend.SetProgramPath((folder / "countup").generic_string());
    ProgramTest::SetUp();
}

void ExerciseTest::TearDown() {
    ProgramTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ExerciseTest::Play(std::initializer_list<int> draws) {
    random.Push(draws);
    Click(Form1, Middle(Form1->Imgplay.Bounds()));
}

void ExerciseTest::ClickBackground() { Click(FormPlus, kBackground); }

platform::Point ExerciseTest::DigitButton(int d) {
    const platform::HotZone* zones[10] = {&FormPlus->Img_0, &FormPlus->Img_1, &FormPlus->Img_2, &FormPlus->Img_3,
                                          &FormPlus->Img_4, &FormPlus->Img_5, &FormPlus->Img_6, &FormPlus->Img_7,
                                          &FormPlus->Img_8, &FormPlus->Img_9};
    return Middle(zones[d]->Bounds());
}

void ExerciseTest::Digit(int d) { Click(FormPlus, DigitButton(d)); }

void ExerciseTest::TypeNumber(int n) {
    for (char c : std::to_string(n)) Digit(c - '0');
}

void ExerciseTest::Solve() {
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
