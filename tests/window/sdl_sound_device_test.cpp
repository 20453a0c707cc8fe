// The SDL sound device's life, heard through SDL's disk driver: closed after a
// quiet spell with SDL's audio thread gone, and opened again by the next cue;
// lost (its output fails) and opened again, or the reason told when it cannot be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/quiet_spell.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound_file.h"

namespace window_test {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Tone(std::size_t count, std::int16_t level) { return Samples(count, level); }

int Threads() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = "/tmp/countup-device-" + std::to_string(::getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        threads_before_ = Threads();
        backend_ = platform::MakeSdlBackend();
    }
    void TearDown() override {
        backend_.reset();
        std::remove(file_.c_str());
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void Cue(const Samples& samples) {
        backend_->PrepareSound();
        backend_->StartSound(platform::SoundClip{44100, 1, samples});
        backend_->Sleep(300);
        backend_->StopSound();
    }
    // The levels the device played since it was last opened (the disk driver
    // starts its file afresh with each device), silence left out.
    std::vector<std::int16_t> Heard() {
        backend_.reset();
        std::ifstream in(file_, std::ios::binary);
        std::vector<std::int16_t> levels;
        std::int16_t v = 0;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v))
            if (v != 0 && (levels.empty() || levels.back() != v)) levels.push_back(v);
        return levels;
    }
    // Loop turns with nothing to do, as the program idles between cues.
    void IdleFor(int ms) {
        const std::int64_t until = backend_->NowMs() + ms;
        platform::Event event;
        while (backend_->WaitEvent(event, until) == platform::WaitResult::Event) {}
    }

    std::string file_;
    int threads_before_ = 0;
    std::unique_ptr<platform::Backend> backend_;
};

TEST_F(SoundDeviceTest, AfterAQuietSpellNoAudioThreadIsLeftAndTheNextCueSounds) {
    Cue(Tone(4410, 1000));
    EXPECT_GT(Threads(), threads_before_) << "an open device has its own thread";
    IdleFor(platform::QuietSpell::kCloseAfterMs + 100);
    int threads = Threads();
    for (int i = 0; i < 100 && threads > threads_before_; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        threads = Threads();
    }
    EXPECT_EQ(threads, threads_before_) << "the device and its thread should be gone";

    Cue(Tone(4410, 2000));
    EXPECT_EQ(Heard(), (std::vector<std::int16_t>{2000}));
}

TEST_F(SoundDeviceTest, ACueRightAfterALossOpensADeviceAgainOrTellsWhyNot) {
    setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);  // every write fails: the device is lost
    Cue(Tone(4410, 1000));

    setenv("SDL_DISKAUDIOFILE", "/nonexistent-countup-folder/out.raw", 1);
    try {
        backend_->PrepareSound();
        ADD_FAILURE() << "a lost device was taken for a working one";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()), "");
    }

    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    Cue(Tone(4410, 3000));
    EXPECT_EQ(Heard(), (std::vector<std::int16_t>{3000}));
}

}  // namespace
}  // namespace window_test
