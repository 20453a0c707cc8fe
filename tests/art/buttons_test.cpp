// Every button is painted where its hot zone lies: inside the zone the picture
// shows the button, clearly unlike the ground just around it. And the menu keeps
// a plain light strip where the credit line is written.
#include <gtest/gtest.h>

#include "art_files.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"

namespace art_test {
namespace {

// The hot zones as the program places them, so a zone moved without its
// painted button fails here.
struct Zone {
    const char* background;
    const char* name;
    int x, y, w, h;
};

constexpr Zone ZoneOf(const char* background, const char* name, const platform::Rect& r) {
    return Zone{background, name, r.left, r.top, r.Width(), r.Height()};
}

constexpr Zone kZones[] = {
    ZoneOf("Imgmain", "Imgplus", menu_layout::kPlus),        ZoneOf("Imgmain", "Imgminus", menu_layout::kMinus),
    ZoneOf("Imgmain", "Imgplay", menu_layout::kPlay),        ZoneOf("Imgmain", "Imgexit", menu_layout::kExit),
    ZoneOf("Imagefonplus", "ImgClose", layout::kClose),      ZoneOf("Imagefonplus", "Imglev_up", layout::kLevelUp),
    ZoneOf("Imagefonplus", "Imglev_dn", layout::kLevelDown), ZoneOf("Imagefonplus", "Img_1", layout::DigitButton(1)),
    ZoneOf("Imagefonplus", "Img_2", layout::DigitButton(2)), ZoneOf("Imagefonplus", "Img_3", layout::DigitButton(3)),
    ZoneOf("Imagefonplus", "Img_4", layout::DigitButton(4)), ZoneOf("Imagefonplus", "Img_5", layout::DigitButton(5)),
    ZoneOf("Imagefonplus", "Img_6", layout::DigitButton(6)), ZoneOf("Imagefonplus", "Img_7", layout::DigitButton(7)),
    ZoneOf("Imagefonplus", "Img_8", layout::DigitButton(8)), ZoneOf("Imagefonplus", "Img_9", layout::DigitButton(9)),
    ZoneOf("Imagefonplus", "Img_0", layout::DigitButton(0)),
};

struct Mean {
    double r = 0, g = 0, b = 0;
    int n = 0;
    void Add(Rgb c) { r += c.r, g += c.g, b += c.b, ++n; }
    Rgb Value() const {
        return Rgb{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                   static_cast<std::uint8_t>(b / n)};
    }
};

void PrintTo(const Zone& z, std::ostream* os) { *os << z.name; }

class HotZone : public testing::TestWithParam<Zone> {};

TEST_P(HotZone, HasItsButtonPaintedUnderIt) {
    const Zone& z = GetParam();
    const Image bg = LoadPicture(z.background);
    // The ground: the mean of a ring 3 to 5 pixels outside the zone.
    Mean around;
    for (int y = z.y - 5; y < z.y + z.h + 5; ++y) {
        for (int x = z.x - 5; x < z.x + z.w + 5; ++x) {
            const bool inRing = x < z.x - 2 || x >= z.x + z.w + 2 || y < z.y - 2 || y >= z.y + z.h + 2;
            if (inRing) around.Add(bg.At(x, y));
        }
    }
    // At least half of the zone's middle is button face, unlike that ground (a
    // white sign on a button on the white menu panel counts as ground here).
    int unlike = 0, total = 0;
    for (int y = z.y + z.h / 4; y < z.y + z.h * 3 / 4; ++y) {
        for (int x = z.x + z.w / 4; x < z.x + z.w * 3 / 4; ++x) {
            unlike += Distance(bg.At(x, y), around.Value()) > 40;
            ++total;
        }
    }
    EXPECT_GE(unlike * 2, total) << z.name << ": " << unlike << " of " << total;
}

INSTANTIATE_TEST_SUITE_P(BothScreens, HotZone, testing::ValuesIn(kZones),
                         [](const testing::TestParamInfo<Zone>& p) { return std::string(p.param.name); });

TEST(MenuBackground, KeepsThePanelWhiteAndACreditStripPlain) {
    const Image menu = LoadPicture("Imgmain");
    // The credit line: one line of the 11-pixel window font at (90, 520), up to
    // 500 pixels long, in black, so the strip under it must be plain and light.
    for (int y = 519; y < 533; ++y) {
        for (int x = 88; x < 592; ++x) {
            ASSERT_LE(Distance(menu.At(x, y), Rgb{255, 255, 255}), 16) << "(" << x << ", " << y << ")";
        }
    }
    // The white panel reaches from about (78, 60) to (718, 539).
    for (auto [x, y] : {std::pair{120, 62}, {676, 62}, {120, 536}, {676, 536}, {80, 300}, {716, 300}}) {
        EXPECT_LE(Distance(menu.At(x, y), Rgb{255, 255, 255}), 16) << "(" << x << ", " << y << ")";
    }
}

}  // namespace
}  // namespace art_test
