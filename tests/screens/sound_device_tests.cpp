// The sound device's life in the exercise: closed after a quiet spell and opened
// again by the next cue, and opened again after it was lost, with a failure to do
// so reported like a missing file while the exercise goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Unitimage.h"
#include "assets/sound_cue.h"
#include "exercise/layout.h"
#include "platform/application.h"
#include "platform/quiet_spell.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using Device = platform::HeadlessBackend::DeviceCall::Kind;
using Sound = platform::HeadlessBackend::SoundCall::Kind;

std::vector<Device> Kinds(const std::vector<platform::HeadlessBackend::DeviceCall>& calls) {
    std::vector<Device> kinds;
    for (const auto& c : calls) kinds.push_back(c.kind);
    return kinds;
}

struct QuietCase {
    const char* name;
    int after_close_due_ms;  // when the next cue comes, against the close's due time
    std::vector<Device> calls;
};

class QuietSpellTest : public ExerciseTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietSpellTest, TheNextCueFindsADeviceOpenOrOpensOneAgain) {
    const QuietCase& c = GetParam();
    Play({1, 0, 0, 0});  // 2 + 1
    Digit(2);
    const std::int64_t stopped = backend.SoundCalls().back().at;
    ASSERT_EQ(backend.SoundCalls().back().kind, Sound::Stop);
    EXPECT_TRUE(backend.SoundDeviceOpen()) << "a silent device stays open for its quiet spell";

    const std::int64_t next = stopped + platform::QuietSpell::kCloseAfterMs + c.after_close_due_ms;
    app->RunUntil(next);
    Digit(7);  // wrong for the second number
    EXPECT_EQ(Kinds(backend.DeviceCalls()), c.calls);
    EXPECT_EQ(WrongCues(), 1);
    EXPECT_TRUE(backend.Messages().empty());
    // The cue sounded on the device that was open when it started.
    const auto& opened = backend.DeviceCalls().back();
    ASSERT_EQ(opened.kind, Device::Open);
    EXPECT_LE(opened.at, backend.SoundCalls()[backend.SoundCalls().size() - 2].at);
    if (c.calls.size() > 1) {
        EXPECT_EQ(backend.DeviceCalls()[1].at, stopped + platform::QuietSpell::kCloseAfterMs);
    }

    // However the cues came, no device is left open once the program is idle again.
    app->RunUntil(backend.NowMs() + platform::QuietSpell::kCloseAfterMs);
    EXPECT_FALSE(backend.SoundDeviceOpen());
    EXPECT_EQ(backend.DeviceCalls().back().kind, Device::Close);
}

INSTANTIATE_TEST_SUITE_P(Spells, QuietSpellTest,
                         ::testing::Values(QuietCase{"JustBeforeTheClose", -1, {Device::Open}},
                                           QuietCase{"RightAtTheClose", 0, {Device::Open, Device::Close, Device::Open}},
                                           QuietCase{"LongAfter", 60000, {Device::Open, Device::Close, Device::Open}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ExerciseTest, ALostDeviceIsOpenedAgainAndAFailureToDoSoIsReported) {
    Play({1, 0, 0, 0});  // 2 + 1
    Digit(2);
    ASSERT_EQ(RightCues(), 1);

    // Unplugged between cues, and nothing to open in its place.
    backend.LoseSoundDevice();
    backend.SetSoundFailure("the headset went away");
    Digit(1);
    ASSERT_EQ(backend.Messages().size(), 1u);
    const std::string& text = backend.Messages()[0].text;
    EXPECT_NE(text.find("sound output could not be opened"), std::string::npos) << text;
    EXPECT_NE(text.find("speakers or headphones"), std::string::npos) << text;
    EXPECT_NE(text.find("start countup with the option --no-sound"), std::string::npos) << text;
    EXPECT_EQ(RightCues(), 1) << "no cue can start without a device";
    EXPECT_EQ(Stage, 3) << "the exercise goes on to the sum";

    // Plugged in again: the next cue opens it and sounds, with no further message.
    backend.SetSoundFailure(std::nullopt);
    Digit(3);
    EXPECT_EQ(RightCues(), 2);
    EXPECT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(Kinds(backend.DeviceCalls()), (std::vector<Device>{Device::Open, Device::Close, Device::Open}));
    EXPECT_EQ(Stage, 5);
}

// Started with --no-sound on a computer with no sound output and no sound files:
// the same pictures for the same second at every cue, and not one message.
TEST_F(ExerciseTest, WithoutSoundEveryCueKeepsItsPictureAndSecondAndNothingAsksForSound) {
    struct Silence {
        Silence() { SetCuesHeard(false); }
        ~Silence() { SetCuesHeard(true); }
    } silence;
    std::filesystem::remove_all(folder / "sound");
    backend.SetSoundFailure("no sound output on this computer");
    struct Hold {
        int stage;
        int ms;
        bool picture_shown;
        bool operator==(const Hold&) const = default;
    };
    std::vector<Hold> holds;
    backend.on_sleep = [&](int ms) {
        const bool shown = !SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), layout::kFeedbackArea);
        holds.push_back(Hold{Stage, ms, shown});
    };
    Play({1, 0, 0, 0});  // 2 + 1
    Digit(7);            // wrong
    Solve();
    EXPECT_EQ(holds, (std::vector<Hold>{{1, kCueMs, true}, {2, kCueMs, true}, {3, kCueMs, true}, {4, kCueMs, true}}));
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(RewardNo, 2);
    EXPECT_TRUE(backend.Messages().empty());
    EXPECT_TRUE(backend.DeviceCalls().empty());
    EXPECT_TRUE(backend.SoundCalls().empty());
}

}  // namespace
}  // namespace countup_test
