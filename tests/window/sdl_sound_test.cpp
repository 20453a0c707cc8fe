// The sound device, heard through SDL's disk driver, which writes every sample
// the device plays to a file, silence included, in real time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound_file.h"

namespace window_test {
namespace {

using Samples = std::vector<std::int16_t>;

platform::SoundClip Clip(int rate, int channels, Samples samples) {
    return platform::SoundClip{rate, channels, std::move(samples)};
}

// Never zero, so every sample of the clip stands out from the silence around it.
Samples Ramp(std::size_t count, int start) {
    Samples s(count);
    for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<std::int16_t>(start + static_cast<int>(i % 20000));
    return s;
}

// The parts of the output that are not silence.
std::vector<Samples> SoundingRuns(const Samples& out) {
    std::vector<Samples> runs;
    bool in_run = false;
    for (std::int16_t v : out) {
        if (v != 0) {
            if (!in_run) runs.emplace_back();
            runs.back().push_back(v);
        }
        in_run = v != 0;
    }
    return runs;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = "/tmp/countup-sound-" + std::to_string(::getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        backend_ = platform::MakeSdlBackend();
    }
    void TearDown() override {
        backend_.reset();
        std::remove(file_.c_str());
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Everything the device played; the device is closed first, so all is written.
    Samples Output() {
        backend_.reset();
        std::ifstream in(file_, std::ios::binary);
        Samples out;
        std::int16_t v = 0;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v)) out.push_back(v);
        return out;
    }

    std::string file_;
    std::unique_ptr<platform::Backend> backend_;
};

// A cue in the device's own format goes out sample for sample, once, and the
// device plays silence after it.
TEST_F(SoundTest, ClipInTheDeviceFormatPlaysUnchanged) {
    const Samples clip = Ramp(8820, 100);
    backend_->PrepareSound();
    backend_->StartSound(Clip(44100, 1, clip));
    backend_->Sleep(500);
    backend_->StopSound();
    const std::vector<Samples> runs = SoundingRuns(Output());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], clip);
}

// Other rates and channel counts are converted, keeping the clip's length.
TEST_F(SoundTest, ClipInAnotherFormatIsConvertedToTheSameLength) {
    const Samples stereo(2 * 4410, 3000);  // 0.2 s at 22050 Hz
    backend_->StartSound(Clip(22050, 2, stereo));
    backend_->Sleep(500);
    backend_->StopSound();
    const std::vector<Samples> runs = SoundingRuns(Output());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(static_cast<double>(runs[0].size()), 8820.0, 4.0);
    EXPECT_NEAR(runs[0][runs[0].size() / 2], 3000, 30);
}

// Starting a clip replaces the one playing, and stopping silences at once:
// of a long clip only its beginning is ever played.
TEST_F(SoundTest, StartReplacesAndStopSilences) {
    const Samples long_clip = Ramp(3 * 44100, 1000);
    const Samples short_clip = Ramp(4410, -5000);
    backend_->StartSound(Clip(44100, 1, long_clip));
    backend_->Sleep(300);
    backend_->StartSound(Clip(44100, 1, short_clip));
    backend_->Sleep(300);
    backend_->StartSound(Clip(44100, 1, long_clip));
    backend_->Sleep(300);
    backend_->StopSound();
    backend_->Sleep(300);
    const Samples out = Output();
    const std::vector<Samples> runs = SoundingRuns(out);
    // The first long clip runs straight into the short one.
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_GT(runs[0].size(), short_clip.size());
    const std::size_t first_part = runs[0].size() - short_clip.size();
    EXPECT_TRUE(std::equal(runs[0].begin(), runs[0].begin() + first_part, long_clip.begin()));
    EXPECT_TRUE(std::equal(runs[0].begin() + first_part, runs[0].end(), short_clip.begin()));
    EXPECT_LT(first_part, long_clip.size());
    EXPECT_LT(runs[1].size(), long_clip.size());
    EXPECT_TRUE(std::equal(runs[1].begin(), runs[1].end(), long_clip.begin()));
}

// With no device to open, preparing fails with the sound system's reason, every time.
TEST(SoundWithoutDevice, PrepareThrowsTheReason) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = platform::MakeSdlBackend();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            backend->PrepareSound();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()), "");
        }
    }
    backend.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace window_test
