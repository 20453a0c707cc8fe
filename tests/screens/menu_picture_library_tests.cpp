// The two picture libraries as start-up loads them from the files built into the
// program.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/countup.h"
#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "assets/exercise_library.h"
#include "assets/library_file.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "menu/mainUnit.h"
#include "menu/menu_layout.h"
#include "platform/error.h"
#include "tests/screens/program_fixture.h"

namespace {

using countup_test::Middle;
using countup_test::ProgramTest;
using platform::DrawMode;
using platform::Picture;
using platform::PictureFormat;

using PictureLibraryTest = ProgramTest;

// One expected picture: `member` selects the Picture field of TFormImage that the test reads
// through `FormImage->*member`. The other fields are what that picture must report once loaded:
// its name, format, size in pixels and draw mode.
struct Entry {
    const char* name;
    Picture TFormImage::*member;
    PictureFormat format;
    int width;
    int height;
    DrawMode mode;
};

// Short aliases that let each row of kLibrary fit on one line.
constexpr PictureFormat kBmp = PictureFormat::Bmp;
constexpr PictureFormat kJpeg = PictureFormat::Jpeg;
constexpr DrawMode kOpaque = DrawMode::Opaque;
constexpr DrawMode kKeyed = DrawMode::Keyed;

// Twenty-four rows, one per named picture; the static_assert in the first test fails the build if
// a row is added or dropped. Every Keyed row is a BMP and every JPEG row is Opaque, which agrees
// with AFaultNamesThePicture, where a JPEG asked for Keyed fails to load.
const Entry kLibrary[] = {
    {"Imgmain", &TFormImage::Imgmain, kJpeg, 800, 600, kOpaque},
    {"Imageplus", &TFormImage::Imageplus, kJpeg, 175, 58, kOpaque},
    {"Imageminus", &TFormImage::Imageminus, kJpeg, 175, 58, kOpaque},
    {"Imagepldn", &TFormImage::Imagepldn, kBmp, 31, 33, kKeyed},
    {"Imageplup", &TFormImage::Imageplup, kBmp, 31, 33, kKeyed},
    {"Imagemindn", &TFormImage::Imagemindn, kBmp, 31, 33, kKeyed},
    {"Imageminup", &TFormImage::Imageminup, kBmp, 31, 33, kKeyed},
    {"Imagefonplus", &TFormImage::Imagefonplus, kJpeg, 800, 600, kOpaque},
    {"f2levup", &TFormImage::f2levup, kBmp, 26, 26, kOpaque},
    {"f2lev_dn", &TFormImage::f2lev_dn, kBmp, 26, 26, kOpaque},
    {"f2lev_upup", &TFormImage::f2lev_upup, kBmp, 26, 26, kOpaque},
    {"f2lev_dndn", &TFormImage::f2lev_dndn, kBmp, 26, 26, kOpaque},
    {"Imglev1", &TFormImage::Imglev1, kBmp, 49, 37, kOpaque},
    {"Imglev2", &TFormImage::Imglev2, kBmp, 49, 37, kOpaque},
    {"Imglev3", &TFormImage::Imglev3, kBmp, 49, 37, kOpaque},
    {"Img_mskbmp", &TFormImage::Img_mskbmp, kBmp, 500, 400, kOpaque},
    {"Img_mskjpg", &TFormImage::Img_mskjpg, kJpeg, 500, 400, kOpaque},
    {"Img_zapl", &TFormImage::Img_zapl, kJpeg, 634, 114, kOpaque},
    {"Img_cfr", &TFormImage::Img_cfr, kBmp, 216, 27, kOpaque},
    {"Img_foncf1", &TFormImage::Img_foncf1, kBmp, 66, 50, kOpaque},
    {"Img_foncf2", &TFormImage::Img_foncf2, kBmp, 66, 50, kOpaque},
    {"Img_fonres", &TFormImage::Img_fonres, kBmp, 66, 50, kOpaque},
    {"Img_neprav", &TFormImage::Img_neprav, kJpeg, 96, 127, kOpaque},
    {"Img_prav", &TFormImage::Img_prav, kJpeg, 96, 127, kOpaque},
};

// Only width and height vary among the reward pictures; HoldsTheTwentyRewardsByPosition checks
// that every one of them is an opaque JPEG.
struct Reward {
    int width;
    int height;
};

// Position i holds Image(i + 1).
const Reward kRewards[] = {
    {171, 312}, {420, 315}, {420, 315}, {420, 315}, {420, 315}, {420, 315}, {420, 315},
    {312, 312}, {420, 315}, {180, 315}, {420, 233}, {420, 315}, {420, 315}, {420, 315},
    {420, 218}, {420, 315}, {420, 315}, {420, 315}, {420, 315}, {215, 312},
};

TEST_F(PictureLibraryTest, HoldsTheTwentyFourNamedPictures) {
    static_assert(std::size(kLibrary) == 24);
    for (const Entry& e : kLibrary) {
        SCOPED_TRACE(e.name);
        // The pointer to member reaches the one field named by this row, so a row pointing at the
        // wrong field shows up as a wrong name.
        const Picture& p = FormImage->*e.member;
        EXPECT_EQ(p.Name(), e.name);
        EXPECT_EQ(p.Format(), e.format);
        EXPECT_EQ(p.Width(), e.width);
        EXPECT_EQ(p.Height(), e.height);
        EXPECT_EQ(p.Mode(), e.mode);
        // Drawn, it covers exactly its own size.
        EXPECT_EQ(p.Pixels().GetSize(), (platform::Size{e.width, e.height}));
    }
}

TEST_F(PictureLibraryTest, HoldsTheTwentyRewardsByPosition) {
    // ASSERT stops the test before the loop, so a count above 20 never indexes past the end of
    // kRewards.
    ASSERT_EQ(FormPicture->Count(), 20);
    for (int i = 0; i < FormPicture->Count(); ++i) {
        SCOPED_TRACE(i);
        const Picture& p = FormPicture->Item(i);
        EXPECT_EQ(p.Name(), "Image" + std::to_string(i + 1));
        EXPECT_EQ(p.Format(), kJpeg);
        EXPECT_EQ(p.Mode(), kOpaque);
        EXPECT_EQ(p.Width(), kRewards[i].width);
        EXPECT_EQ(p.Height(), kRewards[i].height);
    }
    // Item takes indices 0 to Count() - 1: 19 is the last valid one, and both 20 and -1 must throw
    // platform::Error.
    EXPECT_EQ(FormPicture->Item(19).Name(), "Image20");
    EXPECT_THROW(FormPicture->Item(20), platform::Error);
    EXPECT_THROW(FormPicture->Item(-1), platform::Error);
}

// 44 = the 24 named pictures of kLibrary + the 20 rewards.
TEST_F(PictureLibraryTest, AllFortyFourFilesAreBuiltIn) { EXPECT_EQ(LibraryFiles().size(), 44u); }

// The captions are decoded once however often drawn; the background decodes
// straight onto the menu at each paint that shows it, since the menu's own
// pixels hold it anyway, and the menu looks the same every time.
TEST_F(PictureLibraryTest, TheMenuCaptionsDecodeOnceAndItsBackgroundIsNeverHeldTwice) {
    // Screen gives the first paint, which decodes the background once.
    const platform::Bitmap first = Screen(Form1);
    const int background_decodes = FormImage->Imgmain.DecodeCount();
    EXPECT_EQ(background_decodes, 1);
    // Each round goes to minus and back to plus, then uncovers the menu to force a full repaint.
    // The expected count below is 1 + 10 = 11, so only the ten Uncover paints may decode the
    // background; the clicks must add no decode.
    for (int i = 0; i < 10; ++i) {
        Click(Form1, Middle(menu_layout::kMinus));
        Click(Form1, Middle(menu_layout::kPlus));
        Uncover(Form1);
    }
    // Minus then plus returns to mode 1, so the final screen must match the first capture pixel
    // for pixel.
    EXPECT_TRUE(Screen(Form1).SamePixels(first));
    // Each caption is shown ten times or more in the loop, yet must still have been decoded only
    // once.
    for (const Picture* p : {&FormImage->Imageplus, &FormImage->Imageminus}) {
        SCOPED_TRACE(p->Name());
        EXPECT_EQ(p->DecodeCount(), 1);
    }
    EXPECT_EQ(FormImage->Imgmain.DecodeCount(), background_decodes + 10);
}

// A page starts with the menu's pictures and has the others from a source that
// can fail, as a fetch over a network can: Play then says why and stays on the
// menu, and the next Play asks the source again.
TEST_F(PictureLibraryTest, MenuFirstPlayLoadsTheRestAndAFailedSourceIsAskedAgain) {
    // The destructor puts back the default source even when an ASSERT leaves the test early. This
    // keeps later tests from calling a lambda that refers to this test's local variables.
    struct SourceReset {
        ~SourceReset() { SetExercisePictureSource(nullptr); }
    } reset;
    int asked = 0;
    bool reachable = false;
    // While `reachable` is false, every call throws platform::Error. Its text is checked word for
    // word in the message box after the first Play.
    SetExercisePictureSource([&]() -> std::span<const platform::EmbeddedFile> {
        ++asked;
        if (!reachable) throw platform::Error("the exercise's pictures could not be loaded");
        return LibraryFiles();
    });
    // The menu is built first. `asked` still at 0 shows that start-up never touched the source,
    // and the picture holder starts empty.
    RestartProgram(countup_test::StartOptions{.create_windows = CreateMenuFirst});
    EXPECT_EQ(asked, 0) << "the menu waited for the exercise's pictures";
    EXPECT_FALSE(FormImage->HasExercise());
    EXPECT_EQ(FormPicture->Count(), 0);

    Click(Form1, Middle(menu_layout::kPlay));
    // One Play asks once and shows exactly one message. The exercise screen stays hidden.
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(backend.Messages().size(), 1u);
    EXPECT_EQ(backend.Messages()[0].text, "the exercise's pictures could not be loaded");
    EXPECT_FALSE(OnScreen(FormPlus));

    reachable = true;
    // The failure was not remembered: the second Play asks again, succeeds and shows the exercise
    // screen.
    Click(Form1, Middle(menu_layout::kPlay));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(OnScreen(FormPlus));
    // A name on Img_zapl and a full reward count show that both libraries were filled by this
    // call.
    EXPECT_EQ(FormImage->Img_zapl.Name(), "Img_zapl");
    EXPECT_EQ(FormPicture->Count(), kRewardCount);

    // Loaded once: later Plays do not ask again.
    Click(FormPlus, Middle(layout::kClose));
    // After the exercise screen is closed, Play reuses what is loaded, so the count stays at 2.
    Click(Form1, Middle(menu_layout::kPlay));
    EXPECT_EQ(asked, 2);
}

// --- finding a picture among built-in files ---

std::span<const std::uint8_t> RealBytes(std::string_view file) { return platform::FindEmbedded(LibraryFiles(), file); }

// The EmbeddedFile keeps only pointers into `bytes`. Whatever storage `bytes` views has to outlive
// it; here that is either the program's built-in files or a static array.
platform::EmbeddedFile File(std::string_view name, std::span<const std::uint8_t> bytes) {
    return platform::EmbeddedFile{name, bytes.data(), bytes.data() + bytes.size()};
}

// The first two files carry Image10's bytes. A lookup by prefix would take one of them and report
// 180 x 312, the size of Image10 in kRewards. Matching the whole name reaches the third file and
// its 171 x 312.
TEST(LibraryFile, FindsAPictureByItsWholeName) {
    // A name that begins another file's name must not take that file.
    const std::array files = {File("Image10.jpg", RealBytes("Image10.jpg")),
                              File("Image1.jpg.orig", RealBytes("Image10.jpg")),
                              File("Image1.jpg", RealBytes("Image1.jpg"))};
    const Picture p = LoadLibraryPicture(files, "Image1", DrawMode::Opaque);
    EXPECT_EQ(p.Name(), "Image1");
    EXPECT_EQ(p.Width(), 171);
    EXPECT_EQ(p.Height(), 312);
}

// Three ways to fail: a name with no file, bytes that do not decode as a picture, and a JPEG asked
// for in Keyed mode. In each case the error text must contain the picture's name.
TEST(LibraryFile, AFaultNamesThePicture) {
    static const std::uint8_t kDamaged[] = {'B', 'M', 0x10, 0x00, 0x00, 0x00};
    const std::array files = {File("Imgmain.jpg", RealBytes("Imgmain.jpg")), File("Imageplup.bmp", kDamaged)};
    const struct {
        const char* name;
        DrawMode mode;
    } cases[] = {
        {"Imageminup", DrawMode::Keyed},  // not built in
        {"Imageplup", DrawMode::Keyed},   // damaged
        {"Imgmain", DrawMode::Keyed},     // a JPEG cannot be keyed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ADD_FAILURE records a case that loaded without throwing. Only platform::Error is caught,
        // so any other exception type escapes and fails the test.
        try {
            LoadLibraryPicture(files, c.name, c.mode);
            ADD_FAILURE() << "loaded";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
