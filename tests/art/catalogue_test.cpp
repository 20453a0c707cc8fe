// Every catalogue picture is stored exactly as the catalogue says: its form,
// depth, palette and size. The table is the catalogue as the program's Parts give
// it, written out here on purpose rather than read from the generator.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "art_files.h"

namespace art_test {
namespace {

// The five ways a picture may be stored: an uncompressed BMP at 1, 4 or 24 bits per pixel, or a
// JPEG that is either baseline or progressive.
enum class Form { kBmp1, kBmp4, kBmp24, kBaseline, kProgressive };

struct Entry {
    const char* name;
    Form form;
    int width;
    int height;
};

// One entry per picture. Each entry is checked on its own by the parameterised test below, and the
// names with their extensions also form the exact listing expected in the pictures folder.
constexpr Entry kCatalogue[] = {
    {"Imgmain", Form::kProgressive, 800, 600},   {"Imageplus", Form::kProgressive, 175, 58},
    {"Imageminus", Form::kProgressive, 175, 58}, {"Imagepldn", Form::kBmp4, 31, 33},
    {"Imageplup", Form::kBmp4, 31, 33},          {"Imagemindn", Form::kBmp4, 31, 33},
    {"Imageminup", Form::kBmp4, 31, 33},         {"Imagefonplus", Form::kBaseline, 800, 600},
    {"f2levup", Form::kBmp24, 26, 26},           {"f2lev_dn", Form::kBmp24, 26, 26},
    {"f2lev_upup", Form::kBmp24, 26, 26},        {"f2lev_dndn", Form::kBmp24, 26, 26},
    {"Imglev1", Form::kBmp24, 49, 37},           {"Imglev2", Form::kBmp24, 49, 37},
    {"Imglev3", Form::kBmp24, 49, 37},           {"Img_mskbmp", Form::kBmp1, 500, 400},
    {"Img_mskjpg", Form::kBaseline, 500, 400},   {"Img_zapl", Form::kBaseline, 634, 114},
    {"Img_cfr", Form::kBmp24, 216, 27},          {"Img_foncf1", Form::kBmp24, 66, 50},
    {"Img_foncf2", Form::kBmp24, 66, 50},        {"Img_fonres", Form::kBmp24, 66, 50},
    {"Img_neprav", Form::kBaseline, 96, 127},    {"Img_prav", Form::kBaseline, 96, 127},
    {"Image1", Form::kBaseline, 171, 312},       {"Image2", Form::kBaseline, 420, 315},
    {"Image3", Form::kBaseline, 420, 315},       {"Image4", Form::kBaseline, 420, 315},
    {"Image5", Form::kBaseline, 420, 315},       {"Image6", Form::kBaseline, 420, 315},
    {"Image7", Form::kBaseline, 420, 315},       {"Image8", Form::kBaseline, 312, 312},
    {"Image9", Form::kBaseline, 420, 315},       {"Image10", Form::kBaseline, 180, 315},
    {"Image11", Form::kBaseline, 420, 233},      {"Image12", Form::kBaseline, 420, 315},
    {"Image13", Form::kBaseline, 420, 315},      {"Image14", Form::kBaseline, 420, 315},
    {"Image15", Form::kBaseline, 420, 218},      {"Image16", Form::kBaseline, 420, 315},
    {"Image17", Form::kBaseline, 420, 315},      {"Image18", Form::kBaseline, 420, 315},
    {"Image19", Form::kBaseline, 420, 315},      {"Image20", Form::kBaseline, 215, 312},
};

// The standard 16-colour palette, in palette order.
constexpr std::array<Rgb, 16> kStandard16{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

bool IsBmp(Form f) { return f == Form::kBmp1 || f == Form::kBmp4 || f == Form::kBmp24; }

// The extension follows the form, so an entry given the wrong form names a file that is not there;
// ReadBytes then fails, and the folder listing no longer matches.
std::string PathOf(const Entry& e) { return PicturesDir() + "/" + e.name + (IsBmp(e.form) ? ".bmp" : ".jpg"); }

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class CataloguePicture : public testing::TestWithParam<Entry> {};

TEST_P(CataloguePicture, IsStoredAsTheCatalogueSays) {
    const Entry& e = GetParam();
    const std::vector<std::uint8_t> bytes = ReadBytes(PathOf(e));
    // The header fields of a BMP are checked one by one, as parsed from the stored bytes.
    if (IsBmp(e.form)) {
        const BmpInfo bmp = ParseBmp(bytes);
        // 40 is the size of the plain BITMAPINFOHEADER, with none of the later extended headers.
        EXPECT_EQ(bmp.infoHeaderSize, 40u);
        EXPECT_EQ(bmp.width, e.width);
        EXPECT_EQ(bmp.height, e.height) << "a positive height: rows stored bottom-up";
        EXPECT_EQ(bmp.planes, 1);
        EXPECT_EQ(bmp.compression, 0u);
        switch (e.form) {
            case Form::kBmp1:
                EXPECT_EQ(bmp.bitsPerPixel, 1);
                // A 1-bit picture keeps exactly two palette entries, black at index 0 and white at
                // index 1.
                EXPECT_EQ(bmp.palette, (std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}}));
                break;
            case Form::kBmp4:
                EXPECT_EQ(bmp.bitsPerPixel, 4);
                // The palette must be the full standard 16 in palette order, so a reordered
                // palette fails even when it holds the same colours.
                EXPECT_EQ(bmp.palette, std::vector<Rgb>(kStandard16.begin(), kStandard16.end()));
                break;
            // 24-bit pixels carry their colour directly, so any palette at all is an error here.
            default: EXPECT_EQ(bmp.bitsPerPixel, 24); EXPECT_TRUE(bmp.palette.empty());
        }
    } else {
        const JpegInfo jpeg = ParseJpeg(bytes);
        EXPECT_TRUE(jpeg.jfif);
        EXPECT_EQ(jpeg.frameMarker, e.form == Form::kProgressive ? 0xC2 : 0xC0);
        // A progressive file must be split into exactly 10 scans; a baseline file has 1.
        EXPECT_EQ(jpeg.scans, e.form == Form::kProgressive ? 10 : 1);
        EXPECT_EQ(jpeg.precision, 8);
        EXPECT_EQ(jpeg.width, e.width);
        EXPECT_EQ(jpeg.height, e.height);
        // Three components: luma sampled 2 x 2, both chroma components 1 x 1.
        EXPECT_EQ(jpeg.sampling, (std::vector<int>{0x22, 0x11, 0x11}));
        // Decoding with the program's own strict decoder shows that the program accepts the file,
        // not only that its headers read correctly.
        const Image decoded = DecodeJpeg(bytes);
        EXPECT_EQ(decoded.width, e.width);
        EXPECT_EQ(decoded.height, e.height);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, CataloguePicture, testing::ValuesIn(kCatalogue),
                         [](const testing::TestParamInfo<Entry>& p) { return std::string(p.param.name); });

TEST(Catalogue, ThePicturesFolderHoldsExactlyTheCatalogue) {
    std::set<std::string> expected, found;
    // Anything else in the folder, such as a stray file, a subfolder or a picture under the other
    // extension, makes the two sets differ.
    for (const Entry& e : kCatalogue) expected.insert(std::filesystem::path(PathOf(e)).filename().string());
    for (const auto& f : std::filesystem::directory_iterator(PicturesDir())) found.insert(f.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(Catalogue, EveryRewardFitsTheRewardBoxAndNoTwoAreAlike) {
    std::set<std::vector<std::uint8_t>> seen;
    // The rewards are Image1 to Image20, and each must fit the 420 x 315 box. Sizes are taken
    // after the language patches are laid over the picture.
    for (int i = 1; i <= 20; ++i) {
        const Image reward = LoadPicture("Image" + std::to_string(i));
        EXPECT_LE(reward.width, 420) << "Image" << i;
        EXPECT_LE(reward.height, 315) << "Image" << i;
        // Rewards are compared by their raw file bytes, so only identical files are caught; two
        // files that differ by a single byte both pass.
        EXPECT_TRUE(seen.insert(ReadBytes(PicturesDir() + "/Image" + std::to_string(i) + ".jpg")).second)
            << "Image" << i << " repeats an earlier reward";
    }
}

}  // namespace
}  // namespace art_test
