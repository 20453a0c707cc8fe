// The addition exercise in the real program on the test's private X server,
// played as a child plays it: read the counters, click the digits, watch the
// pictures, press a key for the next problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/library_file.h"
#include "exercise/layout.h"
#include "language/applied_language.h"
#include "menu/menu_layout.h"
#include "platform/focus_ring.h"
#include "real_program.h"

namespace window_test {
namespace {

using platform::Bitmap;
using platform::DrawMode;
using platform::Point;
using platform::Rect;
using namespace std::chrono_literals;

const Rect kKeypad{40, 235, 320, 350};
const Rect kFields{39, 168, 329, 218};
const Rect kScreen{0, 0, layout::kScreenWidth, layout::kScreenHeight};

Bitmap Library(const char* name) { return LoadLibraryPicture(name, DrawMode::Opaque).Pixels(); }

Bitmap Over(const Bitmap& below, const char* picture, Point at) {
    Bitmap out = below;
    LoadLibraryPicture(picture, DrawMode::Opaque).Draw(out, at.x, at.y);
    return out;
}

int Difference(platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The 16-bit samples of a file from byte `skip` on: a cue's (past its header),
// or what SDL's disk driver wrote.
std::vector<std::int16_t> Samples(const std::string& path, std::size_t skip) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(skip));
    std::vector<std::int16_t> samples;
    std::int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), 2)) samples.push_back(s);
    return samples;
}

// A path of ours as the program under test names it: under Wine the Linux
// folders are drive Z:.
std::string ForProgram(const std::string& path) { return UnderWine() ? "Z:" + path : path; }

class ExerciseProgramTest : public RealProgramTest {
protected:
    void SetUp() override {
        RealProgramTest::SetUp();
        background_ = Library("Imagefonplus");
        panels_ = Library("Img_zapl");
    }

    void Play() {
        ClickAt(MiddleOf(menu_layout::kPlay));
        ASSERT_EQ(Shows(background_, kKeypad), "") << "the exercise screen did not come";
        // The problem comes a moment after the screen: both groups counted,
        // and counted the same twice running, so that no half-drawn frame is read.
        int a = -1, b = -1;
        ASSERT_TRUE(WaitUntil(
            [&] {
                ReadProblem();
                const bool settled = a_ >= 1 && b_ >= 1 && a_ == a && b_ == b;
                a = a_;
                b = b_;
                return settled;
            },
            10s))
            << "no problem came: " << a_ << " + " << b_;
    }

    void Digit(int d) {
        const int column = d == 0 ? 4 : (d - 1) % 5;
        const int row = d == 0 || d > 5 ? layout::kDigitLowerRow : layout::kDigitUpperRow;
        ClickAt(Point{layout::kDigitColumns[column] + 16, row + 19});
    }

    // Counters in a panel, counted as a child counts them: where the panel's
    // plain inside no longer shows.
    int CountGroup(const Shot& shot, int left) {
        auto occupied = [&](int x0, int y0, int y1) {
            int changed = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0 + 8; x < x0 + 42; ++x)
                    if (Difference(SeenAt(shot, Point{x, y}), panels_.Pixel(x - 40, y - 40)) > 40) ++changed;
            return changed > 60;
        };
        // Two rows reach above the single row's top.
        const bool two_rows = occupied(left, 46, 64) || occupied(left + 55, 46, 64);
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            if (two_rows) {
                n += occupied(left + 55 * i, 50, 90);
                n += occupied(left + 5 + 55 * i, 105, 145);
            } else {
                n += occupied(left + 55 * i, 78, 112);
            }
        }
        return n;
    }

    void ReadProblem() {
        const Shot shot = ScreenShotOf(kScreen);
        a_ = CountGroup(shot, layout::kGroupALeft);
        b_ = CountGroup(shot, layout::kGroupBLeft);
    }

    void TypeNumber(int n) {
        for (char c : std::to_string(n)) Digit(c - '0');
    }

    // Does `act` and watches for the feedback picture it brings, then for the
    // flat patch the wipe leaves.
    void ExpectFeedback(const char* picture, const std::function<void()>& act) {
        EXPECT_EQ(ShowsAfter(act, Over(background_, picture, {200, 370}), layout::kFeedbackArea, 900), "")
            << picture << " did not show during its cue";
        // Scaled, the ground's colour at the patch's corner is mixed a little with its neighbours'.
        const int tolerance = View().scale.IsOne() ? 0 : 6;
        const bool flat = WaitUntil(
            [&] {
                const Shot shot = ScreenShotOf(Rect{199, 369, 296, 497});
                const platform::Color ground = SeenAt(shot, Point{199, 369});
                for (int y = 370; y < 497; y += 3)
                    for (int x = 200; x < 296; x += 3)
                        if (Difference(SeenAt(shot, Point{x, y}), ground) > tolerance) return false;
                return true;
            },
            3s);
        EXPECT_TRUE(flat) << picture << " was not wiped";
    }

    // The message box the program shows (titled as the program, and not one of its
    // 800 x 600 screens) once it has come, or 0.
    unsigned long WaitForMessageBox() {
        unsigned long found = 0;
        WaitUntil(
            [&] {
                std::string box = ShellOutput(
                    "xwininfo -root -tree | grep '\"countup\"' | grep -v ' 800x600+' | awk '{print $1}' | head -n1");
                while (!box.empty() && (box.back() == '\n' || box.back() == ' ')) box.pop_back();
                if (!box.empty()) found = std::stoul(box, nullptr, 16);
                return found != 0;
            },
            10s);
        return found;
    }

    static bool Viewable(unsigned long box) {
        return Shell("xwininfo -id " + std::to_string(box) + " 2>/dev/null | grep -q IsViewable") == 0;
    }

    // Return on the box once it is on the screen, as a parent answers it; true once it has gone.
    bool Dismiss(unsigned long box) {
        const std::string id = std::to_string(box);
        if (!WaitUntil([&] { return Viewable(box); }, 10s)) return false;
        if (!Xdo("windowfocus --sync " + id + " key Return")) return false;
        return WaitUntil([&] { return !Viewable(box); }, 10s);
    }

    // The exercise screen as the screen shows it now.
    Bitmap Exercise() {
        const Shot shot = ScreenShotOf(kScreen);
        Bitmap out(layout::kScreenWidth, layout::kScreenHeight);
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, SeenAt(shot, Point{x, y}));
        return out;
    }

    // The exercise with a problem whose fields are still empty.
    Bitmap EmptyFields() const {
        return Over(Over(Over(background_, "Img_foncf1", layout::kFirstFieldAt), "Img_foncf2", layout::kSecondFieldAt),
                    "Img_fonres", layout::kSumFieldAt);
    }

    // From the menu's Play to the first reward and on to the next problem, as a
    // child plays: a wrong digit first, then the three numbers.
    void SolveAProblemUpToItsReward() {
        Play();
        ReadProblem();
        ASSERT_GE(a_, 1);
        ASSERT_GE(b_, 1);
        ASSERT_LE(a_ + b_, 5) << "level 1 sums go up to 5: " << a_ << " + " << b_;

        // A wrong digit first: 0 is never the first digit of a number.
        ExpectFeedback("Img_neprav", [&] { Digit(0); });

        ExpectFeedback("Img_prav", [&] { TypeNumber(a_); });
        ExpectFeedback("Img_prav", [&] { TypeNumber(b_); });
        ExpectFeedback("Img_prav", [&] { TypeNumber(a_ + b_); });

        // The three numbers stand in their fields.
        Bitmap fields = background_;
        const Bitmap strip = Library("Img_cfr");
        const int numbers[3] = {a_, b_, a_ + b_};
        for (int f = 0; f < 3; ++f) {
            const std::string text = std::to_string(numbers[f]);
            for (std::size_t i = 0; i < text.size(); ++i) {
                const int d = text[i] - '0';
                for (int y = 0; y < 27; ++y)
                    for (int x = 0; x < 18; ++x)
                        if (strip.Pixel(18 * d + x, y) != platform::kBlue)
                            fields.SetPixel(layout::kFieldLeft[f] + 23 * static_cast<int>(i) + x, 180 + y,
                                            strip.Pixel(18 * d + x, y));
            }
        }
        for (const Point at : {layout::kFirstFieldAt, layout::kSecondFieldAt, layout::kSumFieldAt}) {
            const Rect inside = Rect::FromSize(at.x + 11, at.y + 12, 44, 27);  // where the digits go
            EXPECT_EQ(Shows(fields, inside, 1000), "");
        }

        // The first reward, at its place in the box.
        const Bitmap rewarded = Over(background_, "Image1", {464, 170});
        EXPECT_EQ(Shows(rewarded, Rect::FromSize(464, 170, 171, 312)), "");

        ASSERT_TRUE(Xdo("key space"));
        EXPECT_EQ(Shows(background_, layout::kStrip), "") << "the reward stayed";
        EXPECT_EQ(Shows(EmptyFields(), kFields), "") << "the fields were not emptied";
        ReadProblem();
        EXPECT_GE(a_, 1);
        EXPECT_GE(b_, 1);
        EXPECT_LE(a_ + b_, 5);
    }

    void StartWithSound(const std::vector<std::string>& env = {}) {
        Start("countup", std::filesystem::path(COUNTUP_SOUND_DIR), env);
    }

    Bitmap background_;
    Bitmap panels_;
    int a_ = 0;
    int b_ = 0;
};

TEST_F(ExerciseProgramTest, PlayCoversTheMenuArrowsChangeTheBadgeCloseGoesBack) {
    StartWithSound();
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    Play();
    const Rect badge = Rect::FromSize(layout::kBadgeAt.x, layout::kBadgeAt.y, 49, 37);
    ClickAt(MiddleOf(layout::kLevelUp));
    EXPECT_EQ(Shows(Over(background_, "Imglev2", layout::kBadgeAt), badge), "");
    ClickAt(MiddleOf(layout::kLevelUp));
    EXPECT_EQ(Shows(Over(background_, "Imglev3", layout::kBadgeAt), badge), "");
    ClickAt(MiddleOf(layout::kLevelDown));
    EXPECT_EQ(Shows(Over(background_, "Imglev2", layout::kBadgeAt), badge), "");
    ClickAt(MiddleOf(layout::kClose));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

TEST_F(ExerciseProgramTest, AChildSolvesAProblemGetsARewardAndGoesOnWithAKey) {
    StartWithSound();
    ASSERT_NO_FATAL_FAILURE(SolveAProblemUpToItsReward());
}

// A child who plays with a keyboard, or with two switches that send Tab and
// Return or space: nothing but keys from the menu to a reward, on to the next
// problem, a level up, the exercise closed and Exit.
TEST_F(ExerciseProgramTest, AKeyboardOrSwitchUserPlaysWithTabReturnAndSpaceAlone) {
    StartWithSound();
    const Bitmap menu = ExpectedMenu(1);
    ASSERT_EQ(MenuShows(menu), "");
    const auto ringed = [](Bitmap pixels, const Rect& control) {
        platform::DrawFocusRing(pixels, control);
        return pixels;
    };
    // Keys pressed at random type characters, which the menu ignores: the
    // screen stays the same to the pixel, and no ring comes before a Tab.
    ASSERT_TRUE(Xdo("key --delay 150 a 7 x 0 Return space q"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(MenuShows(menu, 500), "");

    ASSERT_TRUE(Xdo("key Tab"));
    EXPECT_EQ(MenuShows(ringed(menu, menu_layout::kPlus)), "");
    ASSERT_TRUE(Xdo("key shift+Tab"));
    EXPECT_EQ(MenuShows(ringed(menu, menu_layout::kExit)), "");
    ASSERT_TRUE(Xdo("key shift+Tab"));
    EXPECT_EQ(MenuShows(ringed(menu, menu_layout::kPlay)), "");

    // Return held on Play: the exercise comes while it is still down, and the
    // key's repeats there are no presses of the digit 1.
    ASSERT_TRUE(Xdo("keydown Return"));
    // A keyboard user starts on the first digit.
    ASSERT_EQ(Shows(ringed(background_, layout::DigitButton(1)), kKeypad), "") << "the exercise screen did not come";
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    ASSERT_TRUE(Xdo("keyup Return"));
    EXPECT_EQ(Shows(EmptyFields(), kFields), "") << "the held Return pressed the digit 1";
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ReadProblem();
    ASSERT_GE(a_, 1);
    ASSERT_GE(b_, 1);

    // The keypad's reading order: 1 to 9, then 0; the level arrows; close.
    int focus = 0;
    const auto tab_to = [&](int stop) {
        std::string keys;
        for (; focus != stop; focus = (focus + 1) % 13) keys += " Tab";
        if (!keys.empty()) {
            ASSERT_TRUE(Xdo("key --delay 100" + keys));
        }
    };
    const auto digit_stop = [](int d) { return d == 0 ? 9 : d - 1; };
    bool space = false;
    for (const int number : {a_, b_, a_ + b_}) {
        // Level 1: every number is one digit, and brings its cue.
        ASSERT_LE(number, 9);
        tab_to(digit_stop(number));
        ExpectFeedback("Img_prav", [&] { EXPECT_TRUE(Xdo(space ? "key space" : "key Return")); });
        space = !space;
    }
    // The reward takes the focus; Return there goes on to the next problem.
    const Rect reward = Rect::FromSize(464, 170, 171, 312);
    EXPECT_EQ(Shows(ringed(Over(background_, "Image1", {464, 170}), reward), platform::FocusRingBounds(reward)), "");
    ASSERT_TRUE(Xdo("key Return"));
    EXPECT_EQ(Shows(background_, layout::kStrip), "") << "the reward stayed";
    EXPECT_EQ(Shows(EmptyFields(), kFields), "") << "the fields were not emptied";

    // Back on the digit the sum ended with; on to the up arrow.
    tab_to(10);
    ASSERT_TRUE(Xdo("key space"));
    const Rect badge = Rect::FromSize(layout::kBadgeAt.x, layout::kBadgeAt.y, 49, 37);
    EXPECT_EQ(Shows(Over(background_, "Imglev2", layout::kBadgeAt), badge), "");
    EXPECT_EQ(Shows(ringed(background_, layout::kLevelUp), platform::FocusRingBounds(layout::kLevelUp)), "");

    tab_to(12);
    EXPECT_EQ(Shows(ringed(background_, layout::kClose), platform::FocusRingBounds(layout::kClose)), "");
    // The exercise goes with Return still down; its release may come while no
    // window has the keys and reach none (Wine loses it about half the time).
    // The Return on Exit is a new press all the same, not that key held.
    ASSERT_TRUE(Xdo("key Return"));
    EXPECT_EQ(MenuShows(ringed(menu, menu_layout::kPlay)), "") << "the menu did not come back with Play focused";
    // Return only once the ring stands on Exit: a busy Wine takes a moment to
    // give the menu the keys back.
    ASSERT_TRUE(Xdo("key Tab"));
    EXPECT_EQ(MenuShows(ringed(menu, menu_layout::kExit)), "") << "Tab did not reach Exit";
    ASSERT_TRUE(Xdo("key Return"));
    const std::optional<int> code = WaitExit(5000);
    ASSERT_TRUE(code.has_value()) << "still running after Exit";
    EXPECT_EQ(*code, 0);
}

// F11 on the exercise: the same problem fills the screen, the digits answer at
// their new places, F11 is no key to the exercise, and the window comes back.
TEST_F(ExerciseProgramTest, F11OnTheExerciseKeepsTheProblemAndTheDigitsAnswer) {
    // Under Wine the exercise comes back from full screen with some background
    // pixels one level off in each channel (214,179,149 for 213,178,148), the
    // same pixel every run; until that is understood the Windows build is not
    // held to this test, and the scaled presentation's own tests cover the maths.
    if (UnderWine()) GTEST_SKIP() << "under Wine the exercise returns from full screen a level off in a few pixels";
    StartWithSound();
    Play();
    ReadProblem();
    const int a = a_;
    const int b = b_;
    bool full = std::getenv("COUNTUP_TEST_FULLSCREEN") != nullptr;
    const auto f11 = [&] {
        ASSERT_TRUE(Xdo("key F11"));
        full = !full;
        if (full)
            ExpectFullScreen();
        else
            ExpectWindowed();
    };
    f11();
    EXPECT_EQ(Shows(background_, kKeypad), "");
    EXPECT_EQ(Shows(EmptyFields(), kFields), "") << "F11 typed something into the fields";
    ReadProblem();
    EXPECT_EQ(a_, a) << "the problem changed";
    EXPECT_EQ(b_, b) << "the problem changed";
    ExpectFeedback("Img_neprav", [&] { Digit(0); });
    f11();
    EXPECT_EQ(Shows(background_, kKeypad), "");
    ClickAt(MiddleOf(layout::kClose));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

// A child in Cairo, Osaka, Tehran, Bangkok or Chennai: the program started in the language the session
// or the command line names, played up to the reward, every picture with words
// in that language.
struct LanguageRun {
    const char* code;
    std::vector<std::string> env;
    std::vector<std::string> arguments;
};

class LanguageProgramTest : public ExerciseProgramTest, public ::testing::WithParamInterface<LanguageRun> {
protected:
    // The expected pictures are decoded in the test's own language.
    void SetUp() override {
        ApplyLanguage(BuiltInBundle(GetParam().code));
        ASSERT_EQ(AppliedLanguage(), GetParam().code);
        ExerciseProgramTest::SetUp();
    }
    void TearDown() override {
        ExerciseProgramTest::TearDown();
        ApplyLanguage({});
    }
};

// Whether this machine has generated the locale that a LANG= entry names, as
// `locale -a` lists it (de_DE.UTF-8 as de_DE.utf8).
bool LocaleGenerated(const std::vector<std::string>& env) {
    for (const std::string& entry : env) {
        if (entry.rfind("LANG=", 0) != 0) continue;
        std::string name = entry.substr(5);
        if (const auto dot = name.find('.'); dot != std::string::npos) {
            std::string codeset;
            for (const char c : name.substr(dot + 1))
                if (c != '-') codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            name = name.substr(0, dot) + "." + codeset;
        }
        return Shell("locale -a 2>/dev/null | grep -qix '" + name + "'") == 0;
    }
    return true;
}

TEST_P(LanguageProgramTest, AChildSolvesAProblemUpToItsRewardInTheirLanguage) {
    // Wine gives a Windows program the session's locale as the user's
    // languages, and reads Unix file names in it: one this machine has not
    // generated would leave it unable even to open the program's folder, whose
    // name has letters outside ASCII. Without it the option alone is shown.
    std::vector<std::string> env = GetParam().env;
    if (UnderWine() && !LocaleGenerated(env)) {
        if (GetParam().arguments.empty()) GTEST_SKIP() << "the session's locale is not generated on this machine";
        env.clear();
    }
    Start("countup", std::filesystem::path(COUNTUP_SOUND_DIR), env, GetParam().arguments);
    const Bitmap menu = ExpectedMenu(1);
    ASSERT_EQ(MenuShows(menu), "");
    ApplyLanguage({});
    EXPECT_NE(FirstMismatch(ScreenShot(), menu_at_, ExpectedMenu(1)), "") << "the menu speaks English";
    ApplyLanguage(BuiltInBundle(GetParam().code));
    ASSERT_NO_FATAL_FAILURE(SolveAProblemUpToItsReward());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageProgramTest,
    ::testing::Values(LanguageRun{"ar", {"LANGUAGE=", "LC_ALL=", "LANG=ar_EG.UTF-8"}, {}},
                      LanguageRun{"de", {"LANGUAGE=", "LC_ALL=", "LANG=de_DE.UTF-8"}, {}},
                      LanguageRun{"ja", {"LANGUAGE=de", "LANG=de_DE.UTF-8"}, {"--language", "ja"}},
                      // Persian joined right to left, Thai with its marks stacked,
                      // and Tamil's clusters, each in its own face.
                      LanguageRun{"fa", {"LANGUAGE=", "LC_ALL=", "LANG=C.UTF-8"}, {"--language", "fa"}},
                      LanguageRun{"th", {"LANGUAGE=", "LC_ALL=", "LANG=C.UTF-8"}, {"--language", "th"}},
                      LanguageRun{"ta", {"LANGUAGE=", "LC_ALL=", "LANG=ta_IN.UTF-8"}, {}}),
    [](const auto& p) { return std::string(p.param.code); });

TEST_F(ExerciseProgramTest, WithoutItsSoundFolderEachCueSaysSoOnceAndTheExerciseGoesOn) {
    Start("countup");  // no sound folder beside it
    Play();
    ReadProblem();
    ASSERT_GE(a_, 1);
    for (int cue = 0; cue < 2; ++cue) {
        Digit(0);
        const unsigned long box = WaitForMessageBox();
        ASSERT_NE(box, 0u) << "no message box for cue " << cue;
        EXPECT_TRUE(Dismiss(box)) << "the box stayed";
        // Clicks made while a box is up are dropped, and the program waits for
        // the box's process to end, which can take a while after its window has
        // gone (a sanitizer's leak check at its exit, for one).
        EXPECT_TRUE(
            WaitUntil([&] { return ShellOutput("pgrep -P " + std::to_string(pid_) + " -x countup-box").empty(); }, 30s))
            << "the box's process did not end";
        // The counters the box covered are painted again, as they were.
        const int a = a_, b = b_;
        WaitUntil(
            [&] {
                ReadProblem();
                return a_ == a && b_ == b;
            },
            5s);
        EXPECT_EQ(a_, a);
        EXPECT_EQ(b_, b);
        EXPECT_FALSE(WaitExit(10).has_value());
    }
    ClickAt(MiddleOf(layout::kClose));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

// A school's thin client: no sound output and, here, no sound folder either.
// With --no-sound a problem is played to its reward with every picture and not
// one message box.
TEST_F(ExerciseProgramTest, WithNoSoundAProblemIsPlayedWithoutASingleBox) {
    Start("countup", std::nullopt, {"SDL_AUDIODRIVER=no-such-driver"}, {"--no-sound"});
    ASSERT_NO_FATAL_FAILURE(SolveAProblemUpToItsReward());
    EXPECT_EQ(ShellOutput("xwininfo -root -tree | grep '\"countup\"' | grep -v ' 800x600+'"), "")
        << "a message box came";
    ClickAt(MiddleOf(layout::kClose));
    EXPECT_EQ(MenuShows(ExpectedMenu(1)), "");
}

// A message box that closes over the counters, a half-typed problem or the badge
// takes none of them away: the screen is back pixel for pixel as it was.
TEST_F(ExerciseProgramTest, AMessageBoxClosingOverTheProblemTakesNothingAway) {
    Start("countup");  // no sound folder: every cue says so in a box
    Play();
    ClickAt(MiddleOf(layout::kLevelUp));
    ReadProblem();
    ASSERT_GE(a_, 1);
    ASSERT_LE(a_, 9) << "level 1 starts with one-digit numbers";
    Bitmap expected = Exercise();
    // The first number typed, as the program draws it into the first field.
    const Bitmap strip = Library("Img_cfr");
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 18; ++x)
            if (strip.Pixel(18 * a_ + x, y) != platform::kBlue)
                expected.SetPixel(layout::kFieldLeft[0] + x, 180 + y, strip.Pixel(18 * a_ + x, y));

    struct Cover {
        const char* what;
        Point box_at;  // where the box is moved, in the screen's client coordinates
        int digit;     // the digit that brings the box: right the first time, then wrong
    };
    const Cover covers[] = {
        {"the fields", {30, 150}, a_}, {"the counters", {120, 50}, 0}, {"the badge", {200, 470}, 0}};
    for (const Cover& c : covers) {
        Digit(c.digit);
        const unsigned long box = WaitForMessageBox();
        ASSERT_NE(box, 0u) << "no message box over " << c.what;
        ASSERT_TRUE(Xdo("windowmove --sync " + std::to_string(box) + " " + std::to_string(menu_at_.x + c.box_at.x) +
                        " " + std::to_string(menu_at_.y + c.box_at.y)));
        // A window manager may still be settling its frame: the box is dismissed
        // where it stays.
        std::optional<Geometry> last;
        WaitUntil(
            [&] {
                const std::optional<Geometry> now = WindowGeometry(box);
                const bool still = now && last && now->place == last->place;
                last = now;
                return still;
            },
            5s);
        ASSERT_TRUE(Dismiss(box)) << "the box over " << c.what << " stayed";
        EXPECT_EQ(Shows(expected), "") << "after a box over " << c.what;
    }
}

// What the sound device is given, through SDL's disk driver: the right cue's
// samples, unchanged, once the first number is typed.
TEST_F(ExerciseProgramTest, TheRightCueSendsTheSoundFileToTheDevice) {
    const std::string out = TempPath("cue.raw");
    StartWithSound({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + ForProgram(out)});
    Play();
    ReadProblem();
    ASSERT_GE(a_, 1);
    ExpectFeedback("Img_prav", [&] { TypeNumber(a_); });
    ClickAt(MiddleOf(layout::kClose));
    ClickAt(MiddleOf(menu_layout::kExit));
    // SDL's disk driver ends only after writing out the device's last buffers
    // in real time, which a busy machine stretches.
    ASSERT_TRUE(WaitExit(15000).has_value());

    const std::vector<std::int16_t> cue = Samples((SoundFolder() / "0.wav").string(), 44);
    const std::vector<std::int16_t> heard = Samples(out, 0);
    std::remove(out.c_str());
    // The device plays silence until the cue starts; the cue is found by its
    // opening, so that whatever else reached the device shows as itself.
    const auto first = std::find_if(cue.begin(), cue.end(), [](std::int16_t v) { return v != 0; });
    ASSERT_NE(std::find_if(heard.begin(), heard.end(), [](std::int16_t v) { return v != 0; }), heard.end())
        << "nothing was heard";
    const std::size_t length = static_cast<std::size_t>(cue.end() - first);
    const auto opening = first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(length, 2048));
    const auto start = std::search(heard.begin(), heard.end(), first, opening);
    ASSERT_NE(start, heard.end()) << "the cue's opening never reached the device";
    ASSERT_GE(static_cast<std::size_t>(heard.end() - start), length) << "the cue was cut short";
    const auto differ = std::mismatch(first, cue.end(), start);
    EXPECT_EQ(differ.first, cue.end()) << "the device got other samples than the file holds, from sample "
                                       << (differ.first - first) << " of " << length;
}

// Presses made while a cue holds the program count by when they were made, not
// by when the program gets to them: two presses 800 ms apart are two digits,
// a quick pair is one digit and its double click. Every digit here is a wrong
// 0, so the wrong cues the device plays count the digits entered.
TEST_F(ExerciseProgramTest, PressesMadeDuringACueCountByTheirOwnTimes) {
    const std::string out = TempPath("cues.raw");
    const std::vector<std::int16_t> cue = Samples((SoundFolder() / "1.wav").string(), 44);
    const auto first = std::find_if(cue.begin(), cue.end(), [](std::int16_t v) { return v != 0; });
    ASSERT_GE(cue.end() - first, 512);
    // The wrong cues the device has been given so far, found by their opening.
    const auto heard = [&] {
        const std::vector<std::int16_t> samples = Samples(out, 0);
        int cues = 0;
        for (auto at = samples.begin(); (at = std::search(at, samples.end(), first, first + 512)) != samples.end();
             at += 512)
            ++cues;
        return cues;
    };
    // Until `expected` cues have begun, and then no other for longer than a cue
    // lasts: a press taken twice would bring one more.
    const auto wait_for_cues = [&](int expected) {
        WaitUntil([&] { return heard() >= expected; }, 20s);
        int last = -1;
        auto since = std::chrono::steady_clock::now();
        WaitUntil(
            [&] {
                const int now = heard();
                if (now != last) {
                    last = now;
                    since = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - since >= 2s;
            },
            20s);
    };
    const Bitmap wrong = Over(background_, "Img_neprav", {200, 370});

    StartWithSound({"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + ForProgram(out)});
    Play();
    ReadProblem();
    ASSERT_GE(a_, 1);

    // Each pair is pressed a little aside of the press before it, inside the
    // same button, so that its first press cannot make a double click with that;
    // and while the cue of that press holds the program for a second.
    ASSERT_EQ(ShowsAfter([&] { Digit(0); }, wrong, layout::kFeedbackArea, 5000), "")
        << "the first wrong digit brought no cue";
    ASSERT_TRUE(Xdo("mousemove_relative 8 0 click 1 sleep 0.8 click 1"));
    wait_for_cues(3);
    ASSERT_EQ(ShowsAfter([&] { Digit(0); }, wrong, layout::kFeedbackArea, 5000), "")
        << "the fourth wrong digit brought no cue";
    ASSERT_TRUE(Xdo("mousemove_relative 8 0 click --repeat 2 --delay 80 1"));
    wait_for_cues(5);
    ClickAt(MiddleOf(layout::kClose));
    ClickAt(MiddleOf(menu_layout::kExit));
    // SDL's disk driver ends only after writing out the device's last buffers
    // in real time, which a busy machine stretches.
    ASSERT_TRUE(WaitExit(15000).has_value());

    const int cues = heard();
    std::remove(out.c_str());
    // 1 + 2 (the slow pair) + 1 + 1 (the quick pair's first press).
    EXPECT_EQ(cues, 5) << "4: the slow pair was taken for a double click; 6: the quick pair for two clicks";
}

}  // namespace
}  // namespace window_test
