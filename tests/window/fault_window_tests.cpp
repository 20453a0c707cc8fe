// Faults a parent may meet in the real program, each of which must end in a
// clear word: odd sound files behind a cue, signals while a message box is up,
// and the message box in every script.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "assets/library_file.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"
#include "real_program.h"
#include "tests/wav_file.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A WAV file of 16-bit samples whose header claims `rate` and `channels`, with
// a second's worth of a tone at 44100 frames a second behind it.
void WriteWav(const fs::path& path, std::uint32_t rate, std::uint32_t channels) {
    test_wav::Write(path, rate, channels, 44100,
                    [](std::uint32_t i) { return static_cast<std::int16_t>((i / 50) % 2 != 0 ? 6000 : -6000); });
}

class FaultProgramTest : public RealProgramTest {
protected:
    // The program with a sound folder of its own beside it, which starts empty.
    void StartWithSoundFolder() {
        fs::create_directories(folder_ / "bin" / "sound");
        fs::copy_file(fs::path(COUNTUP_SOUND_DIR) / "0.wav", folder_ / "bin" / "sound" / "0.wav");
        Start("countup");
    }
    fs::path WrongCue() const { return folder_ / "bin" / "sound" / "1.wav"; }

    void PlayAndTypeAWrongDigit() {
        ClickAt(MiddleOf(menu_layout::kPlay));
        const platform::Bitmap background = LoadLibraryPicture("Imagefonplus", platform::DrawMode::Opaque).Pixels();
        ASSERT_EQ(Shows(background, layout::DigitButton(0)), "") << "the exercise screen did not come";
        // The problem comes a moment after the screen, drawn with the panels it
        // is counted in; a digit before it is no answer and brings no cue.
        const platform::Rect panels = platform::Rect::FromSize(layout::kPanelsAt.x, layout::kPanelsAt.y,
                                                               FormImagePanels().Width(), FormImagePanels().Height());
        ASSERT_TRUE(WaitUntil([&] { return !Shows(background, panels, 0).empty(); }, 10s)) << "no problem came";
        // No first number is 0.
        ClickAt(MiddleOf(layout::DigitButton(0)));
    }
    static platform::Bitmap FormImagePanels() {
        return LoadLibraryPicture("Img_zapl", platform::DrawMode::Opaque).Pixels();
    }

    // The X id of the message box on the screen within `timeout`, or "". The box
    // has the program's title; the program's own windows are 800 x 600.
    static std::string MessageBox(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        do {
            std::string box = ShellOutput(
                "xwininfo -root -tree | grep '\"countup\"' | grep -v ' 800x600+' | awk '{print $1}' | head -n1");
            while (!box.empty() && (box.back() == '\n' || box.back() == ' ')) box.pop_back();
            if (!box.empty()) return box;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < until);
        return {};
    }

    // Processes that run the program file of this test or its box program
    // beside it: the program and any box it drew.
    int ProcessesOfTheProgram() const {
        const fs::path box = program_.parent_path() / "countup-box";
        int count = 0;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::error_code ec;
            const fs::path exe = fs::read_symlink(entry.path() / "exe", ec);
            if (!ec && (exe == program_ || exe == box)) ++count;
        }
        return count;
    }
};

// Cue files that cannot play each bring a message box at once; odd ones that
// can play bring none. A pipe never holds the program.
struct CueCase {
    const char* name;
    enum class Kind { Wav, Pipe } kind;
    std::uint32_t rate;
    std::uint32_t channels;
    bool box;
};

class CueFileTest : public FaultProgramTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(CueFileTest, BringsAMessageBoxOnlyWhenItCannotPlay) {
    const CueCase& c = GetParam();
    StartWithSoundFolder();
    if (c.kind == CueCase::Kind::Pipe) {
        ASSERT_EQ(mkfifo(WrongCue().c_str(), 0600), 0);
    } else {
        WriteWav(WrongCue(), c.rate, c.channels);
    }
    ASSERT_NO_FATAL_FAILURE(PlayAndTypeAWrongDigit());
    const std::string box = MessageBox(c.box ? 5000ms : 2500ms);
    if (!c.box) {
        EXPECT_EQ(box, "") << "a box came for a cue that can play";
        return;
    }
    ASSERT_NE(box, "") << "no message box within 5 s";
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Xdo("windowfocus " + box + " key Return"));
    for (int i = 0; i < 50 && Shell("xwininfo -id " + box + " 2>/dev/null | grep -q IsViewable") == 0; ++i)
        std::this_thread::sleep_for(100ms);
    // Still answering: the close button takes the exercise away. Windows gives
    // the box's owner its input back only once the box has finished closing,
    // a moment after it vanished from the screen, and drops a click that comes
    // before; so a click that found the exercise still waiting is given again.
    std::string menu = "no click given";
    for (int click = 0; click < 3 && !menu.empty(); ++click) {
        ClickAt(MiddleOf(layout::kClose));
        menu = MenuShows(ExpectedMenu(1), 3000);
    }
    EXPECT_EQ(menu, "") << "the program no longer answers after the box";
}

INSTANTIATE_TEST_SUITE_P(Cues, CueFileTest,
                         ::testing::Values(CueCase{"pipe", CueCase::Kind::Pipe, 0, 0, true},
                                           CueCase{"channels_255", CueCase::Kind::Wav, 44100, 255, true},
                                           CueCase{"channels_1024", CueCase::Kind::Wav, 44100, 1024, true},
                                           CueCase{"rate_1_Hz", CueCase::Kind::Wav, 1, 1, true},
                                           CueCase{"rate_2147483647_Hz", CueCase::Kind::Wav, 2147483647, 1, true},
                                           CueCase{"eight_channels_at_384000_Hz", CueCase::Kind::Wav, 384000, 8, false},
                                           CueCase{"mono_at_1000_Hz", CueCase::Kind::Wav, 1000, 1, false}),
                         [](const ::testing::TestParamInfo<CueCase>& info) { return std::string(info.param.name); });

// A signal ends the program as promptly with a message box up as without one,
// with the same exit code, and leaves no box and no process behind.
struct SignalCase {
    const char* name;
    int signal;
    bool box;
    int exit_code;
};

class SignalTest : public FaultProgramTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SignalTest, EndsTheProgramAndTheBoxAlike) {
    // Windows sends a program no POSIX signals, and draws its boxes in the
    // program's own process; under Wine a signal reaches Wine, not countup.
    if (UnderWine()) GTEST_SKIP() << "signals are the Linux build's";
    const SignalCase& c = GetParam();
    Start("countup");  // no sound folder: every cue brings a box
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    if (c.box) {
        ASSERT_NO_FATAL_FAILURE(PlayAndTypeAWrongDigit());
        ASSERT_NE(MessageBox(5000ms), "") << "no message box";
        std::this_thread::sleep_for(300ms);
        ASSERT_EQ(ProcessesOfTheProgram(), 2) << "the box is drawn by a process of its own";
    }
    ASSERT_EQ(kill(pid_, c.signal), 0);
    const std::optional<int> code = WaitExit(3000);
    ASSERT_TRUE(code.has_value()) << "still running 3 s after the signal";
    EXPECT_EQ(*code, c.exit_code);
    int left = ProcessesOfTheProgram();
    for (int i = 0; i < 20 && left > 0; ++i) {
        std::this_thread::sleep_for(100ms);
        left = ProcessesOfTheProgram();
    }
    EXPECT_EQ(left, 0) << "a process of the program outlived it";
    EXPECT_EQ(MessageBox(0ms), "") << "a box outlived the program";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest,
                         ::testing::Values(SignalCase{"term", SIGTERM, false, 0},
                                           SignalCase{"term_with_a_box", SIGTERM, true, 0},
                                           SignalCase{"int", SIGINT, false, 0},
                                           SignalCase{"int_with_a_box", SIGINT, true, 0},
                                           SignalCase{"hup", SIGHUP, false, 128 + SIGHUP},
                                           SignalCase{"hup_with_a_box", SIGHUP, true, 128 + SIGHUP},
                                           SignalCase{"kill_with_a_box", SIGKILL, true, 128 + SIGKILL}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// The sound message in languages of three scripts, from folders named in
// Cyrillic and in Chinese characters: the box is a dialog of the program's
// window drawn by the box program, says the message in the language and not in
// English, shows its text as Pango draws it (never the X server's garbage),
// and Return closes it with play going on.
struct ScriptCase {
    const char* name;
    const char* language;
    const char* folder;
    char32_t script_first;  // a range of letters the language's words are written in
    char32_t script_last;
};

class BoxScriptTest : public FaultProgramTest, public ::testing::WithParamInterface<ScriptCase> {
protected:
    static std::string Property(const std::string& box, const std::string& name) {
        return ShellOutput("xprop -id " + box + " " + name);
    }

    // The 800 x 600 screens as the screen shows them now.
    platform::Bitmap Screens() const {
        const Shot shot = ScreenShot();
        platform::Bitmap out(layout::kScreenWidth, layout::kScreenHeight);
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, SeenAt(shot, platform::Point{x, y}));
        return out;
    }

    // The text the running box program was given, or "".
    std::string TextOfTheBox() const {
        const fs::path box = program_.parent_path() / "countup-box";
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::error_code ec;
            if (fs::read_symlink(entry.path() / "exe", ec) != box || ec) continue;
            std::ifstream file(entry.path() / "cmdline", std::ios::binary);
            const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::vector<std::string> args;
            for (std::size_t at = 0; at < line.size();) {
                const std::size_t end = line.find('\0', at);
                args.push_back(line.substr(at, end - at));
                at = end == std::string::npos ? line.size() : end + 1;
            }
            if (std::find(args.begin(), args.end(), "--can-show") == args.end() && !args.empty()) return args.back();
        }
        return {};
    }

    static int LettersIn(const std::string& text, char32_t first, char32_t last) {
        int count = 0;
        const char* p = text.c_str();
        for (; *p != '\0'; p = g_utf8_next_char(p)) {
            const gunichar c = g_utf8_get_char(p);
            count += c >= first && c <= last;
        }
        return count;
    }

    // The share of the box's text area where the screen differs from `text`
    // drawn by Pango the way a message box draws it: a readable sans-serif of
    // 15 pixels, lines of the box's inner width, a 20-pixel margin.
    static double DifferenceFromPango(const Shot& shot, const Geometry& box, const std::string& text) {
        constexpr int kMargin = 20;
        const int width = box.size.width - 2 * kMargin;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, box.size.height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.96, 0.96, 0.95);
        cairo_paint(cr);
        PangoLayout* layout = pango_cairo_create_layout(cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
        cairo_font_options_destroy(options);
        pango_layout_context_changed(layout);
        PangoFontDescription* face = pango_font_description_from_string("Sans");
        pango_font_description_set_absolute_size(face, 15 * PANGO_SCALE);
        pango_layout_set_font_description(layout, face);
        pango_font_description_free(face);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoRectangle used{};
        pango_layout_get_pixel_extents(layout, nullptr, &used);
        cairo_set_source_rgb(cr, 0.10, 0.10, 0.12);
        cairo_move_to(cr, 0, -used.y);
        pango_cairo_show_layout(cr, layout);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        int differ = 0;
        const int height = std::min(used.height, box.size.height - kMargin);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t word = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                const platform::Color seen = shot.At(box.place.x + kMargin + x, box.place.y + kMargin + y);
                const platform::Color drawn = platform::Color::FromWord(word & 0xFFFFFFu);
                differ += std::abs(seen.r - drawn.r) + std::abs(seen.g - drawn.g) + std::abs(seen.b - drawn.b) > 96;
            }
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return height > 0 ? static_cast<double>(differ) / (static_cast<double>(width) * height) : 1.0;
    }
};

TEST_P(BoxScriptTest, ShowsTheSoundMessageInTheLanguagesScript) {
    if (UnderWine()) GTEST_SKIP() << "the Windows box is the system's own";
    const ScriptCase& c = GetParam();
    bin_ = c.folder;
    Start("countup", std::nullopt, {}, {"--language", c.language});
    std::this_thread::sleep_for(1s);
    const platform::Bitmap menu = Screens();
    PlayAndTypeAWrongDigit();
    const std::string box = MessageBox(5000ms);
    ASSERT_NE(box, "") << "no message box within 5 s";
    ASSERT_TRUE(WaitUntil([&] { return Shell("xwininfo -id " + box + " | grep -q IsViewable") == 0; }, 5s));
    std::this_thread::sleep_for(300ms);

    EXPECT_NE(Property(box, "WM_CLASS").find("\"countup-box\""), std::string::npos) << "not the box program's";
    EXPECT_NE(Property(box, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos);
    EXPECT_NE(Property(box, "_NET_WM_STATE").find("_NET_WM_STATE_MODAL"), std::string::npos);
    const std::string owner = Property(box, "WM_TRANSIENT_FOR");
    const auto hash = owner.find('#');
    ASSERT_NE(hash, std::string::npos) << owner;
    const std::string owner_pid =
        Property(std::to_string(std::stoul(owner.substr(hash + 1), nullptr, 16)), "_NET_WM_PID");
    EXPECT_NE(owner_pid.find("= " + std::to_string(pid_)), std::string::npos) << "not a dialog of the program's window";

    const std::string text = TextOfTheBox();
    EXPECT_NE(text.find(c.folder), std::string::npos) << "the folder's name is missing: " << text;
    const std::string folder = c.folder;
    EXPECT_GE(LettersIn(text, c.script_first, c.script_last) - LettersIn(folder, c.script_first, c.script_last), 10)
        << "the message is not in its language: " << text;

    const std::optional<Geometry> place = WindowGeometry(std::stoul(box, nullptr, 16));
    ASSERT_TRUE(place.has_value());
    const Shot shot = ScreenShot();
    EXPECT_LT(DifferenceFromPango(shot, *place, text), 0.01) << "the box does not show its text as Pango draws it";

    ASSERT_TRUE(Xdo("windowfocus --sync " + box + " key Return"));
    EXPECT_TRUE(WaitUntil([&] { return Shell("xwininfo -id " + box + " 2>/dev/null | grep -q IsViewable") != 0; }, 5s))
        << "Return did not close the box";
    std::string shown = "no click given";
    for (int click = 0; click < 3 && !shown.empty(); ++click) {
        ClickAt(MiddleOf(layout::kClose));
        shown = MenuShows(menu, 3000);
    }
    EXPECT_EQ(shown, "") << "play did not go on after the box";
}

INSTANTIATE_TEST_SUITE_P(Scripts, BoxScriptTest,
                         ::testing::Values(ScriptCase{"russian_from_cyrillic", "ru", "Загрузки", 0x0400, 0x04FF},
                                           ScriptCase{"arabic_from_cyrillic", "ar", "Загрузки", 0x0600, 0x06FF},
                                           ScriptCase{"japanese_from_cjk", "ja", "学校", 0x3040, 0x30FF},
                                           ScriptCase{"russian_from_cjk", "ru", "学校", 0x0400, 0x04FF},
                                           ScriptCase{"arabic_from_cjk", "ar", "学校", 0x0600, 0x06FF}),
                         [](const ::testing::TestParamInfo<ScriptCase>& shown) {
                             return std::string(shown.param.name);
                         });

// Where the box program is missing, as in a copy of countup taken without it,
// the message still comes, in SDL's own box, and Return closes it.
TEST_F(FaultProgramTest, WithoutTheBoxProgramSdlsBoxStillSaysIt) {
    if (UnderWine()) GTEST_SKIP() << "the Windows box is the system's own";
    with_box_program_ = false;
    Start("countup");
    ASSERT_EQ(MenuShows(ExpectedMenu(1)), "");
    PlayAndTypeAWrongDigit();
    const std::string box = MessageBox(5000ms);
    ASSERT_NE(box, "") << "no message box within 5 s";
    EXPECT_EQ(ShellOutput("xprop -id " + box + " WM_CLASS").find("countup-box"), std::string::npos);
    ASSERT_TRUE(WaitUntil([&] { return Shell("xwininfo -id " + box + " | grep -q IsViewable") == 0; }, 5s));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Xdo("windowfocus --sync " + box + " key Return"));
    EXPECT_TRUE(WaitUntil([&] { return Shell("xwininfo -id " + box + " 2>/dev/null | grep -q IsViewable") != 0; }, 5s));
    std::string menu = "no click given";
    for (int click = 0; click < 3 && !menu.empty(); ++click) {
        ClickAt(MiddleOf(layout::kClose));
        menu = MenuShows(ExpectedMenu(1), 3000);
    }
    EXPECT_EQ(menu, "") << "the program no longer answers after the box";
}

// Started where no display can be reached (from a text console, over ssh), the
// program's one line is all a parent reads: the libraries it might have tried
// on the way (Wayland's, which wants XDG_RUNTIME_DIR) say nothing.
TEST(NoDisplayStart, SaysOnlyCountupsOwnLine) {
    if (UnderWine()) GTEST_SKIP() << "Wine itself needs a display";
    const std::string out =
        ShellOutput("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER '" +
                    std::string(COUNTUP_PROGRAM) + "' 2>&1 >/dev/null; echo \"exit $?\"");
    EXPECT_EQ(out, "countup: cannot show its windows: no display found\nexit 1\n");
    // In the language asked for, as everything else the program says.
    const std::string german =
        ShellOutput("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER '" +
                    std::string(COUNTUP_PROGRAM) + "' --language de 2>&1 >/dev/null; echo \"exit $?\"");
    EXPECT_EQ(german, "countup: kann seine Fenster nicht zeigen: kein Bildschirm gefunden\nexit 1\n");
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// The menu on a screen of another colour depth than 24 bits (the sessions of
// tools/xvfb-session.sh --screen WxHxD): drawn, and in the right colours as
// far as the depth can show them. At 8 bits the program dithers to a colour
// cube, so there the colours are compared as averages over small squares.
class ScreenDepthTest : public RealProgramTest {};

int RootDepth() {
    return std::atoi(ShellOutput("xdpyinfo | sed -n 's/^ *depth of root window: *\\([0-9]*\\).*/\\1/p'").c_str());
}

TEST_F(ScreenDepthTest, MenuShowsInTheScreensOwnColours) {
    const int depth = RootDepth();
    if (depth == 24) GTEST_SKIP() << "the pixel-exact menu test covers 24 bits";
    Start("countup");
    const platform::Bitmap expected = ExpectedMenu(1);
    // The largest difference per channel that the depth's rounding allows.
    const int block = depth == 8 ? 16 : 1;
    const int tolerance = depth == 8 ? 24 : depth >= 24 ? 1 : 8;
    int worst = 0;
    std::string where;
    // Until the menu is drawn, or its colours stay off for longer than a paint takes.
    WaitUntil(
        [&] {
            const Shot shot = ScreenShot();
            worst = 0;
            for (int by = 0; by + block <= expected.Height(); by += block)
                for (int bx = 0; bx + block <= expected.Width(); bx += block) {
                    int seen[3] = {0, 0, 0};
                    int want[3] = {0, 0, 0};
                    for (int y = by; y < by + block; ++y)
                        for (int x = bx; x < bx + block; ++x) {
                            const platform::Color s = shot.At(menu_at_.x + x, menu_at_.y + y);
                            const platform::Color w = expected.Pixel(x, y);
                            seen[0] += s.r, seen[1] += s.g, seen[2] += s.b;
                            want[0] += w.r, want[1] += w.g, want[2] += w.b;
                        }
                    for (int ch = 0; ch < 3; ++ch) {
                        const int difference = std::abs(seen[ch] - want[ch]) / (block * block);
                        if (difference > worst) {
                            worst = difference;
                            where = "(" + std::to_string(bx) + ", " + std::to_string(by) + ")";
                        }
                    }
                }
            return worst <= tolerance;
        },
        5s);
    RecordProperty("worst_difference", worst);
    EXPECT_LE(worst, tolerance) << "depth " << depth << ": a channel is off by " << worst << " at " << where;
    ClickAt(MiddleOf(menu_layout::kExit));
    EXPECT_EQ(WaitExit(5000), std::optional<int>(0));
}

}  // namespace
}  // namespace window_test
