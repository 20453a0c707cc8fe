// Feedback and rewards: the right and wrong pictures held for their cue, the wipe,
// the twenty rewards in turn, input made during a cue, and cues that fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "exercise/layout.h"
#include "tests/screens/exercise_fixture.h"

namespace countup_test {
namespace {

using platform::Point;
using platform::Rect;
using Kind = platform::HeadlessBackend::SoundCall::Kind;

// Returns true when every pixel of the half-open area equals c. An empty area gives true.
bool IsFlat(const platform::Bitmap& b, const Rect& area, platform::Color c) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (b.Pixel(x, y) != c) return false;
    return true;
}

struct CueCase {
    const char* name;
    int digit;  // typed on 2 + 1
    bool right;
};

class CueTest : public ExerciseTest, public ::testing::WithParamInterface<CueCase> {};

// With draws {1, 0, 0, 0} the problem is 2 + 1, so 2 is right and 7 is wrong. The sleep hook
// proves the picture is on screen for the whole cue, which is exactly one 1000 ms wait.
TEST_P(CueTest, PictureStaysForTheWholeCueThenTheAreaIsWipedFlat) {
    const CueCase& c = GetParam();
    Play({1, 0, 0, 0});
    const platform::Picture& picture = c.right ? FormImage->Img_prav : FormImage->Img_neprav;
    std::vector<int> waits;
    bool shown = false;
    backend.on_sleep = [&](int ms) {
        waits.push_back(ms);
        // Drawing the picture again at (200, 370) changes nothing inside the feedback area only if
        // it is already there.
        shown = SameIn(Screen(FormPlus), DrawnOver(Screen(FormPlus), picture, {200, 370}), layout::kFeedbackArea);
    };
    const std::int64_t start = backend.NowMs();
    Digit(c.digit);
    EXPECT_EQ(waits, std::vector<int>{1000});
    EXPECT_TRUE(shown);
    EXPECT_EQ(backend.NowMs() - start, 1000);
    // (199, 369) lies one pixel above and left of the picture's corner. After the cue the whole
    // area is expected in that pixel's colour.
    const platform::Color sample = ScreenPixel(FormPlus, 199, 369);
    EXPECT_TRUE(IsFlat(Screen(FormPlus), layout::kFeedbackArea, sample));
    // The sound started with the picture and stopped a second later.
    const auto& calls = backend.SoundCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].kind, Kind::Start);
    EXPECT_EQ(calls.back().kind, Kind::Stop);
    EXPECT_EQ(calls.back().at - calls[calls.size() - 2].at, 1000);
    EXPECT_EQ(c.right ? RightCues() : WrongCues(), 1);
    // A single digit's cue leaves the reward number at 1. A right digit moves Stage from 1 to 2,
    // and a wrong one leaves it at 1.
    EXPECT_EQ(RewardNo, 1);
    EXPECT_EQ(Stage, c.right ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cues, CueTest, ::testing::Values(CueCase{"Right", 2, true}, CueCase{"Wrong", 7, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The sleep hook repaints the sample pixel during the cue. The wipe afterwards uses that new
// colour, so the colour is read after the wait, not before.
TEST_F(ExerciseTest, TheWipeTakesTheColourTheSamplePointHasAtThatMoment) {
    Play({1, 0, 0, 0});
    const platform::Color odd{1, 2, 3};
    // Something else drew over the sample point while the cue played.
    backend.on_sleep = [&](int) { FormPlus->Canvas().SetPixel(199, 369, odd); };
    Digit(2);
    EXPECT_TRUE(IsFlat(Screen(FormPlus), layout::kFeedbackArea, odd));
}

// Twenty-one solved sums walk through the twenty rewards, with the last one wrapping back to
// reward 1. Each solve has three cues, seen at stages 2, 3 and 4, and ends at stage 5.
TEST_F(ExerciseTest, ASolvedSumShowsTheRewardsInTurnCentredInTheBox) {
    const Point places[20] = {{464, 170}, {340, 168}, {340, 168}, {340, 168}, {340, 168}, {340, 168}, {340, 168},
                              {394, 170}, {340, 168}, {460, 168}, {340, 210}, {340, 168}, {340, 168}, {340, 168},
                              {340, 217}, {340, 168}, {340, 168}, {340, 168}, {340, 168}, {442, 170}};
    const platform::Bitmap& background = FormImage->Imagefonplus.Pixels();
    Play();
    std::vector<int> stage_during_cue;
    backend.on_sleep = [&](int) { stage_during_cue.push_back(Stage); };
    for (int n = 0; n < 21; ++n) {
        const int i = n % 20;
        ASSERT_EQ(RewardNo, i + 1);
        stage_during_cue.clear();
        Solve();
        EXPECT_EQ(stage_during_cue, (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(Stage, 5);
        EXPECT_EQ(RewardNo, i == 19 ? 1 : i + 2);
        const platform::Picture& reward = FormPicture->Item(i);
        // The reward's box is its place plus the picture's own width and height.
        const Rect box = Rect::FromSize(places[i].x, places[i].y, reward.Width(), reward.Height());
        EXPECT_TRUE(SameIn(Screen(FormPlus), DrawnOver(Screen(FormPlus), reward, places[i]), box))
            << "reward " << i + 1;
        // One pixel all round it the strip still shows the background.
        const Rect ring{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
        // The ring's four strips lie just outside the box: top, bottom, left and right.
        for (const Rect& edge :
             {Rect{ring.left, ring.top, ring.right, box.top}, Rect{ring.left, box.bottom, ring.right, ring.bottom},
              Rect{ring.left, box.top, box.left, box.bottom}, Rect{box.right, box.top, ring.right, box.bottom}})
            EXPECT_TRUE(SameIn(Screen(FormPlus), background, edge)) << "around reward " << i + 1;
        random.Push({0, 0, 0, 0});
        ClickBackground();
    }
}

// The sum's right digit is posted at t and a background click at t + 400, during the cue.
// Afterwards the reward number has advanced and the next problem is 4 + something, taken from draw
// 3.
TEST_F(ExerciseTest, AContinueMadeDuringTheSumsCueStartsTheNextProblemRightAfterTheReward) {
    Play({1, 0, 0, 0});  // 2 + 1
    Digit(2);
    Digit(1);
    const std::int64_t t = backend.NowMs();
    random.Push({3, 0, 0, 0});
    backend.PostClick(FormPlus->Handle(), DigitButton(3), platform::MouseButton::Left, t);
    backend.PostClick(FormPlus->Handle(), kBackground, platform::MouseButton::Left, t + 400);
    Settle();
    EXPECT_EQ(RewardNo, 2);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(OperandA, 4);
    EXPECT_TRUE(SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), layout::kStrip));
}

struct DuringCase {
    const char* name;
    std::vector<int> before;  // typed and handled first (2 + 1 = 3)
    int during;               // clicked half-way through the last cue
    int stage, digit_pos, right, wrong;
};

class DuringCueTest : public ExerciseTest, public ::testing::WithParamInterface<DuringCase> {};

// Every digit but the last is handled at once. The last is posted at t, and a second digit comes
// half-way through that cue; it is judged by the state the cue left behind.
TEST_P(DuringCueTest, ADigitClickedDuringACueIsCheckedAfterItAgainstTheStateThen) {
    const DuringCase& c = GetParam();
    Play({1, 0, 0, 0});
    for (std::size_t i = 0; i + 1 < c.before.size(); ++i) Digit(c.before[i]);
    const std::int64_t t = backend.NowMs();
    backend.PostClick(FormPlus->Handle(), DigitButton(c.before.back()), platform::MouseButton::Left, t);
    backend.PostClick(FormPlus->Handle(), DigitButton(c.during), platform::MouseButton::Left, t + 500);
    Settle();
    EXPECT_EQ(Stage, c.stage);
    EXPECT_EQ(DigitPos, c.digit_pos);
    EXPECT_EQ(RightCues(), c.right);
    EXPECT_EQ(WrongCues(), c.wrong);
}

// Against 2 + 1: a 5 is wrong and the 2 clicked during it is then right; a 2 then 1 fills two
// fields; after 2, 1, 3 the sum is done and the extra 3 is ignored.
INSTANTIATE_TEST_SUITE_P(Cues, DuringCueTest,
                         ::testing::Values(DuringCase{"WrongCueThenTheSamePlaceAgain", {5}, 2, 2, 1, 1, 1},
                                           DuringCase{"RightCueOfAnAddendThenTheNextField", {2}, 1, 3, 1, 2, 0},
                                           DuringCase{"RightCueOfTheSumThenIgnored", {2, 1, 3}, 3, 5, 1, 3, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The current folder is switched to a decoy holding a 1000-sample 0.wav, then restored before the
// checks so later tests start where they expect.
TEST_F(ExerciseTest, SoundsAreFoundBesideTheProgramWhateverTheCurrentFolder) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere / "sound");
    // A decoy: the current folder has sound files too, of another length.
    WriteWav(elsewhere / "sound" / "0.wav", 1000);
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere);
    Play({1, 0, 0, 0});
    Digit(2);
    std::filesystem::current_path(was);
    EXPECT_EQ(RightCues(), 1);
    EXPECT_TRUE(backend.Messages().empty());
}

// --- cues that go wrong ---

struct Fault {
    const char* name;
    void (*make)(const std::filesystem::path& sound);  // spoils the right cue
    bool plays;                                        // a second of sound all the same
    bool wrong_cue_too = false;                        // the wrong cue's file is gone as well
    bool missing = false;                              // no file there at all: advice to put it back
};

// Each maker spoils the right cue's 0.wav in one way. NoFolder removes the whole folder, which
// takes the wrong cue's file with it.
void Missing(const std::filesystem::path& s) { std::filesystem::remove(s / "0.wav"); }
void NoFolder(const std::filesystem::path& s) { std::filesystem::remove_all(s); }
void FolderNamedLikeTheFile(const std::filesystem::path& s) {
    std::filesystem::remove(s / "0.wav");
    std::filesystem::create_directory(s / "0.wav");
}
void Empty(const std::filesystem::path& s) { std::ofstream(s / "0.wav", std::ios::trunc); }
void Text(const std::filesystem::path& s) { std::ofstream(s / "0.wav") << "this is not a sound\n"; }
// 30 bytes is shorter than the 44-byte header the writer makes.
void CutInHeader(const std::filesystem::path& s) { std::filesystem::resize_file(s / "0.wav", 30); }
void CutInData(const std::filesystem::path& s) {
    WriteWav(s / "0.wav", kRate * 3);
    // Keeps 44 header bytes plus kRate data bytes.
    std::filesystem::resize_file(s / "0.wav", 44 + 2 * kRate / 2);  // half a second left of three
}
void Long(const std::filesystem::path& s) { WriteWav(s / "0.wav", kRate * 5); }
void Huge(const std::filesystem::path& s) {
    // Its header claims a gigabyte of sound; the file is sparse, so it costs no disk.
    WriteWav(s / "0.wav", kRate);
    std::fstream f(s / "0.wav", std::ios::in | std::ios::out | std::ios::binary);
    // Offset 40 of a canonical 44-byte WAV header is the data chunk's size, here set to 2^30
    // bytes.
    const std::uint32_t big = 1u << 30;
    f.seekp(40);
    f.write(reinterpret_cast<const char*>(&big), 4);
    f.close();
    std::filesystem::resize_file(s / "0.wav", 44 + big);
}

class SoundFaultTest : public ExerciseTest, public ::testing::WithParamInterface<Fault> {};

// Solving 2 + 1 plays three cues. A playable file gives three one-second cues and no message; an
// unplayable one gives one message for each cue.
TEST_P(SoundFaultTest, EachCuePlaysItsSecondOrReportsOnceAndTheExerciseGoesOn) {
    GetParam().make(folder / "sound");
    Play({1, 0, 0, 0});
    const std::int64_t t0 = backend.NowMs();
    Solve();
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(RewardNo, 2);
    EXPECT_TRUE(IsFlat(Screen(FormPlus), layout::kFeedbackArea, ScreenPixel(FormPlus, 199, 369)));
    EXPECT_FALSE(SameIn(Screen(FormPlus), FormImage->Imagefonplus.Pixels(), layout::kRewardBox))
        << "the reward should be showing";
    if (GetParam().plays) {
        // The streamed text is evaluated only when the check fails, so Messages()[0] is read only
        // when a message exists.
        EXPECT_TRUE(backend.Messages().empty()) << backend.Messages()[0].text;
        EXPECT_EQ(backend.NowMs() - t0, 3000);
        for (const auto& call : backend.SoundCalls()) {
            if (call.kind == Kind::Start) {
                // No clip that is started is longer than kRate samples, however long the file
                // claims or is.
                EXPECT_LE(call.clip.samples.size(), std::size_t{kRate});
            }
        }
    } else {
        ASSERT_EQ(backend.Messages().size(), 3u);  // one for each number completed
        // Which file, in the system's own way of writing paths; why, or what to
        // do when it is not there at all; and that nothing else is lost.
        const std::string file = (folder / "sound" / "0.wav").make_preferred().string();
        const std::string closing = ".\n\nThe exercise goes on without this sound.";
        for (const auto& m : backend.Messages()) {
            if (GetParam().missing) {
                // rfind with position 0 only matches at the start, so this is a starts-with check.
                EXPECT_EQ(m.text.rfind("The sound file " + file + " is missing.\n\nThe folder \"sound\"", 0), 0u)
                    << m.text;
                EXPECT_NE(m.text.find("install countup again"), std::string::npos) << m.text;
            } else {
                const std::string opening = "The sound file " + file + " cannot be played: ";
                EXPECT_EQ(m.text.rfind(opening, 0), 0u) << m.text;
                const std::size_t advice = m.text.find(".\n\nPut a working WAV file");
                ASSERT_NE(advice, std::string::npos) << m.text;
                // The advice must begin more than five characters after the opening, which leaves
                // room for a reason in between.
                EXPECT_GT(advice, opening.size() + 5) << "no reason given: " << m.text;
            }
            EXPECT_TRUE(m.text.ends_with(closing)) << m.text;
            EXPECT_EQ(m.text.find(".."), std::string::npos) << m.text;
        }
    }
    // The next problem comes, and a wrong digit still gets its feedback.
    const std::size_t messages = backend.Messages().size();
    random.Push({1, 0, 0, 0});
    ClickBackground();
    EXPECT_EQ(Stage, 1);
    Digit(9);
    // The 9 is wrong for the next problem's first addend. When the wrong cue's file is gone as
    // well, no cue is counted and one more message appears instead.
    EXPECT_EQ(WrongCues(), GetParam().wrong_cue_too ? 0 : 1);
    EXPECT_EQ(backend.Messages().size(), messages + (GetParam().wrong_cue_too ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Files, SoundFaultTest,
                         ::testing::Values(Fault{"Missing", Missing, false, false, true},
                                           Fault{"NoSoundFolder", NoFolder, false, true, true},
                                           Fault{"FolderNamedLikeTheFile", FolderNamedLikeTheFile, false},
                                           Fault{"Empty", Empty, false}, Fault{"Text", Text, false},
                                           Fault{"CutInTheHeader", CutInHeader, false},
                                           Fault{"CutInTheData", CutInData, true}, Fault{"FiveSeconds", Long, true},
                                           Fault{"AGigabyte", Huge, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Every cue tries the device again, so three cues give three messages, each the same full advice
// text.
TEST_F(ExerciseTest, WithoutASoundDeviceEveryCueSaysSoAndTheExerciseGoesOn) {
    backend.SetSoundFailure("no audio device");
    Play({1, 0, 0, 0});
    Solve();
    EXPECT_EQ(Stage, 5);
    ASSERT_EQ(backend.Messages().size(), 3u);
    EXPECT_EQ(backend.Messages()[0].text,
              "countup cannot play its sounds: the computer's sound output could not be opened.\n\n"
              "Check that speakers or headphones are connected and switched on. The next sound tries again.\n\n"
              "The exercise goes on without sound until then.\n\n"
              "To play without sound, start countup with the option --no-sound.");
}

// The file is rewritten between the two digits. The second Start uses the new 1234-sample clip, so
// each cue loads its file anew.
TEST_F(ExerciseTest, ASoundFileReplacedWhileTheProgramRunsIsUsedFromTheNextCue) {
    Play({1, 0, 0, 0});
    Digit(2);
    WriteWav(folder / "sound" / "0.wav", 1234);
    Digit(1);
    std::vector<std::size_t> lengths;
    for (const auto& call : backend.SoundCalls())
        if (call.kind == Kind::Start) lengths.push_back(call.clip.samples.size());
    EXPECT_EQ(lengths, (std::vector<std::size_t>{kRightFrames, 1234}));
}

}  // namespace
}  // namespace countup_test
