#include "platform/scale.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "pixel_support.h"
#include "platform/scaled_view.h"

namespace {

using platform::Color;
using platform::Point;
using platform::Presentation;
using platform::Rect;
using platform::Scale;
using platform::Size;

constexpr Size kScreen{800, 600};

std::string Text(Scale s) { return std::to_string(s.num) + "/" + std::to_string(s.den); }

TEST(DesktopScaleTest, FollowsGdkScaleOrElseTheFontResolutionInQuarters) {
    const struct {
        std::optional<std::string_view> gdk;
        std::optional<double> dpi;
        Scale expected;
    } cases[] = {
        {std::nullopt, 96, Scale{1, 1}},
        {std::nullopt, 120, Scale{5, 4}},
        {std::nullopt, 144, Scale{3, 2}},
        {std::nullopt, 168, Scale{7, 4}},
        {std::nullopt, 192, Scale{2, 1}},
        {std::nullopt, 288, Scale{3, 1}},
        // Near a quarter: the desktop meant that quarter.
        {std::nullopt, 100, Scale{1, 1}},
        {std::nullopt, 196.8, Scale{2, 1}},
        // Below a plain display's resolution the screens do not shrink.
        {std::nullopt, 72, Scale{1, 1}},
        {std::nullopt, std::nullopt, Scale{1, 1}},
        // GDK_SCALE wins over the font resolution, also when it asks for less.
        {"2", 96, Scale{2, 1}},
        {"1", 192, Scale{1, 1}},
        {"1.5", std::nullopt, Scale{3, 2}},
        {" 3 ", 96, Scale{3, 1}},
        // One that holds no number leaves the decision to the font resolution.
        {"", 144, Scale{3, 2}},
        {"two", 144, Scale{3, 2}},
        {"2x", 192, Scale{2, 1}},
        {"0", 144, Scale{3, 2}},
        {"-2", std::nullopt, Scale{1, 1}},
        {"nan", 120, Scale{5, 4}},
        // Absurd settings ask for no more than the largest scale; the work
        // area then decides how much of it fits.
        {"2000000000000000000", std::nullopt, Scale{16, 1}},
        {std::string_view("9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                          "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                          "99999999999999999999999999999999999999999999999999999999999999999999"),
         std::nullopt, Scale{16, 1}},
        {std::nullopt, 40000000000000000000.0, Scale{16, 1}},
        {std::nullopt, std::numeric_limits<double>::infinity(), Scale{16, 1}},
        {std::nullopt, 1536, Scale{16, 1}},
        {std::nullopt, 1530, Scale{16, 1}},
        {std::nullopt, 1500, Scale{63, 4}},
        // Negative or not a number at all: a plain display.
        {std::nullopt, -192, Scale{1, 1}},
        {std::nullopt, 0, Scale{1, 1}},
        {std::nullopt, std::numeric_limits<double>::quiet_NaN(), Scale{1, 1}},
        {"-2000000000000000000", 40000000000000000000.0, Scale{16, 1}},
    };
    for (const auto& c : cases) {
        const std::string label = "GDK_SCALE " + std::string(c.gdk ? "'" + std::string(*c.gdk) + "'" : "unset") +
                                  ", Xft.dpi " + (c.dpi ? std::to_string(*c.dpi) : "unset");
        EXPECT_EQ(Text(platform::DesktopScale(c.gdk, c.dpi)), Text(c.expected)) << label;
    }
}

TEST(DesktopScaleTest, TheLargestScaleThatFitsTheWorkArea) {
    const struct {
        Scale wanted;
        Size area;
        Scale expected;
    } cases[] = {
        {Scale{2, 1}, Size{3840, 2100}, Scale{2, 1}},
        {Scale{3, 1}, Size{3840, 2100}, Scale{3, 1}},
        // A 1366 x 768 laptop with a panel: as tall as the work area allows.
        {Scale{3, 2}, Size{1366, 740}, Scale{37, 30}},
        {Scale{2, 1}, Size{1920, 1050}, Scale{7, 4}},
        // A portrait screen limits the width.
        {Scale{2, 1}, Size{1080, 1880}, Scale{27, 20}},
        // Exactly fitting is fitting.
        {Scale{2, 1}, Size{1600, 1200}, Scale{2, 1}},
        // A work area smaller than the screens shrinks them: a netbook's
        // panel, a seven-inch touch display, an old 640 x 480 monitor.
        {Scale{2, 1}, Size{1024, 560}, Scale{14, 15}},
        {Scale{1, 1}, Size{1024, 568}, Scale{71, 75}},
        {Scale{1, 1}, Size{800, 480}, Scale{4, 5}},
        {Scale{1, 1}, Size{640, 480}, Scale{4, 5}},
        {Scale{1, 1}, Size{480, 800}, Scale{3, 5}},
        // But not to nothing: a work area a broken panel has all but eaten
        // still leaves a window a child can see.
        {Scale{1, 1}, Size{100, 60}, Scale{1, 4}},
        // The largest scale is bounded, whoever asks for more, and fits on
        // every monitor that has room for it.
        {Scale{2000000000000000000, 1}, Size{1280, 1024}, Scale{8, 5}},
        {Scale{2000000000000000000, 1}, Size{20000, 20000}, Scale{16, 1}},
        // Nothing known of the area: the screens as they are.
        {Scale{2, 1}, Size{0, 0}, Scale{1, 1}},
        {Scale{2, 1}, Size{-5, 900}, Scale{1, 1}},
    };
    for (const auto& c : cases) {
        const Scale got = platform::FittingScale(c.wanted, kScreen, c.area);
        EXPECT_EQ(Text(got), Text(c.expected)) << Text(c.wanted) << " in " << c.area.width << " x " << c.area.height;
        const Presentation p = platform::Windowed(kScreen, got);
        if (!(got == Scale{}) && !(got == platform::kSmallestScale)) {
            EXPECT_LE(p.window.width, c.area.width);
            EXPECT_LE(p.window.height, c.area.height);
        }
    }
}

// Every layout the program can be shown in: the desktop scales and full screen
// on the common monitors.
std::vector<std::pair<std::string, Presentation>> Layouts() {
    return {
        {"1.25", platform::Windowed(kScreen, Scale{5, 4})},
        {"1.5", platform::Windowed(kScreen, Scale{3, 2})},
        {"1.75", platform::Windowed(kScreen, Scale{7, 4})},
        {"2", platform::Windowed(kScreen, Scale{2, 1})},
        {"3", platform::Windowed(kScreen, Scale{3, 1})},
        {"37/30 (a laptop's work area)", platform::Windowed(kScreen, Scale{37, 30})},
        {"71/75 (a netbook's work area)", platform::Windowed(kScreen, Scale{71, 75})},
        {"4/5 (a seven-inch display)", platform::Windowed(kScreen, Scale{4, 5})},
        {"full screen 800 x 480", platform::FullScreen(kScreen, Size{800, 480})},
        {"full screen 1366 x 768", platform::FullScreen(kScreen, Size{1366, 768})},
        {"full screen 1920 x 1080", platform::FullScreen(kScreen, Size{1920, 1080})},
        {"full screen 3840 x 2160", platform::FullScreen(kScreen, Size{3840, 2160})},
        {"full screen 1280 x 1024", platform::FullScreen(kScreen, Size{1280, 1024})},
        {"full screen 1024 x 600", platform::FullScreen(kScreen, Size{1024, 600})},
    };
}

TEST(PresentationTest, FullScreenCentresTheLargestPictureThatFits) {
    const struct {
        Size monitor;
        Rect picture;
    } cases[] = {
        {Size{1366, 768}, Rect{171, 0, 1195, 768}},   {Size{1920, 1080}, Rect{240, 0, 1680, 1080}},
        {Size{3840, 2160}, Rect{480, 0, 3360, 2160}}, {Size{1280, 1024}, Rect{0, 32, 1280, 992}},
        {Size{800, 600}, Rect{0, 0, 800, 600}},
    };
    for (const auto& c : cases) {
        const Presentation p = platform::FullScreen(kScreen, c.monitor);
        EXPECT_EQ(p.window, c.monitor);
        const Rect got = p.Picture();
        EXPECT_EQ(got, c.picture) << c.monitor.width << " x " << c.monitor.height << ": got " << got.left << ","
                                  << got.top << "," << got.right << "," << got.bottom;
    }
}

// A press on any pixel of a button's scaled area reaches the button, and a
// press on any other pixel does not: checked across the whole window, on buttons
// at places that do not fall on whole physical pixels at fractional scales.
TEST(PresentationTest, PressesLandOnTheButtonTheChildSees) {
    const Rect buttons[] = {
        Rect{0, 0, 59, 61},        // at the screen's corner
        Rect{117, 333, 180, 396},  // a digit-sized button at odd places
        Rect{741, 539, 800, 600},  // at the opposite corner
        Rect{400, 300, 401, 301},  // a single logical pixel
    };
    for (const auto& [name, p] : Layouts()) {
        for (const Rect& b : buttons) {
            const Rect shown = p.ToPhysical(b);
            ASSERT_FALSE(shown.Empty()) << name;
            // Along a row and a column through the button, over the whole window.
            const int mid_y = (shown.top + shown.bottom) / 2;
            const int mid_x = (shown.left + shown.right) / 2;
            for (int x = 0; x < p.window.width; ++x) {
                const bool inside = b.Contains(p.ToLogical(Point{x, mid_y}));
                ASSERT_EQ(inside, x >= shown.left && x < shown.right) << name << ": physical x " << x;
            }
            for (int y = 0; y < p.window.height; ++y) {
                const bool inside = b.Contains(p.ToLogical(Point{mid_x, y}));
                ASSERT_EQ(inside, y >= shown.top && y < shown.bottom) << name << ": physical y " << y;
            }
            // The edges themselves, and the pixels just outside them.
            EXPECT_TRUE(b.Contains(p.ToLogical(Point{shown.left, shown.top}))) << name;
            EXPECT_TRUE(b.Contains(p.ToLogical(Point{shown.right - 1, shown.bottom - 1}))) << name;
            EXPECT_FALSE(b.Contains(p.ToLogical(Point{shown.left - 1, shown.top}))) << name;
            EXPECT_FALSE(b.Contains(p.ToLogical(Point{shown.right, shown.bottom - 1}))) << name;
            EXPECT_FALSE(b.Contains(p.ToLogical(Point{shown.left, shown.top - 1}))) << name;
            EXPECT_FALSE(b.Contains(p.ToLogical(Point{shown.right - 1, shown.bottom}))) << name;
        }
    }
}

TEST(PresentationTest, MarginsAndTheSpaceAroundMapOutsideTheScreen) {
    const Rect screen{0, 0, kScreen.width, kScreen.height};
    for (const auto& [name, p] : Layouts()) {
        const Rect picture = p.Picture();
        EXPECT_EQ(picture.Intersect(Rect{0, 0, p.window.width, p.window.height}), picture) << name;
        for (int x = -3; x < p.window.width + 3; ++x) {
            const bool on_picture = x >= picture.left && x < picture.right;
            ASSERT_EQ(screen.Contains(p.ToLogical(Point{x, picture.top})), on_picture) << name << ": x " << x;
        }
        for (int y = -3; y < p.window.height + 3; ++y) {
            const bool on_picture = y >= picture.top && y < picture.bottom;
            ASSERT_EQ(screen.Contains(p.ToLogical(Point{picture.left, y})), on_picture) << name << ": y " << y;
        }
    }
}

// --- the scaled pixels ---

platform::Bitmap TwoToned(Size size) {
    // Dark left half with a lighter square, on a stripe pattern that shows seams.
    return countup_test::Painted(size.width, size.height, [&](int x, int y) {
        if (x >= 10 && x < 30 && y >= 12 && y < 40) return Color{250, 220, 40};
        return x < size.width / 2 ? Color{20, 60, 120}
                                  : Color{static_cast<std::uint8_t>(40 + (x * 7 + y * 3) % 180), 90, 60};
    });
}

TEST(ScaledViewTest, PartsScaledOneByOneGiveTheWholePictureScaledAtOnce) {
    const Size logical{64, 48};
    const platform::Bitmap pixels = TwoToned(logical);
    const Presentation layouts[] = {
        platform::Windowed(logical, Scale{3, 2}),    platform::Windowed(logical, Scale{2, 1}),
        platform::Windowed(logical, Scale{37, 30}),  platform::Windowed(logical, Scale{4, 5}),
        platform::Windowed(logical, Scale{1, 2}),    platform::FullScreen(logical, Size{170, 96}),
        platform::FullScreen(logical, Size{48, 40}),
    };
    for (const Presentation& layout : layouts) {
        platform::ScaledView whole;
        whole.Reset(layout);
        whole.Update(pixels, pixels.Bounds());
        platform::ScaledView parts;
        parts.Reset(layout);
        parts.Update(pixels, pixels.Bounds());
        // The picture changes in small pieces, as a digit or a counter does.
        platform::Bitmap changed = pixels;
        for (int y = 5; y < 19; ++y)
            for (int x = 31; x < 44; ++x) changed.SetPixel(x, y, Color{200, 30, 200});
        whole.Reset(layout);
        whole.Update(changed, changed.Bounds());
        const Rect touched = parts.Update(changed, Rect{31, 5, 44, 19});
        EXPECT_TRUE(countup_test::PixelsMatch(parts.Pixels(), whole.Pixels())) << "scale " << Text(layout.scale);
        EXPECT_FALSE(touched.Empty());
        EXPECT_LT(touched.Width(), layout.window.width) << "a small change scales a small part";
    }
}

TEST(ScaledViewTest, FlatAreasStayExactAndEdgesAreSmoothNotStepped) {
    const Size logical{40, 30};
    const platform::Bitmap pixels = countup_test::Painted(logical.width, logical.height, [](int x, int) {
        return x < 20 ? Color{0, 0, 0} : Color{255, 255, 255};
    });
    for (const Scale scale : {Scale{5, 4}, Scale{3, 2}, Scale{2, 1}, Scale{3, 1}}) {
        platform::ScaledView view;
        view.Reset(platform::Windowed(logical, scale));
        view.Update(pixels, pixels.Bounds());
        const platform::Bitmap& out = view.Pixels();
        const int edge = scale.Physical(20);
        const int y = out.Height() / 2;
        // Well away from the edge the colours are the picture's, exactly.
        EXPECT_EQ(out.Pixel(edge - 3, y), (Color{0, 0, 0})) << Text(scale);
        EXPECT_EQ(out.Pixel(edge + 2, y), (Color{255, 255, 255})) << Text(scale);
        EXPECT_EQ(out.Pixel(0, 0), (Color{0, 0, 0})) << Text(scale);
        EXPECT_EQ(out.Pixel(out.Width() - 1, out.Height() - 1), (Color{255, 255, 255})) << Text(scale);
        // At the edge, a step between: repeating pixels would jump from black to white.
        bool between = false;
        for (int x = edge - 2; x < edge + 2; ++x) {
            const Color c = out.Pixel(x, y);
            between = between || (c.r > 0 && c.r < 255);
        }
        EXPECT_TRUE(between) << Text(scale);
    }
}

TEST(ScaledViewTest, MarginsCarryOnTheEdgesThatFaceThem) {
    const Size logical{40, 30};
    // Sky at the left and right edges that darkens towards the top, grass in the middle.
    auto sky = [](int y) { return Color{static_cast<std::uint8_t>(60 + 4 * y), 150, 240}; };
    const platform::Bitmap pixels = countup_test::Painted(logical.width, logical.height, [&](int x, int y) {
        return x < 2 || x >= 38 ? sky(y) : Color{40, 160, 40};
    });
    platform::ScaledView view;
    view.Reset(platform::FullScreen(logical, Size{160, 60}));
    const Rect changed = view.Update(pixels, pixels.Bounds());
    EXPECT_EQ(changed, view.Pixels().Bounds()) << "the first picture brings the margins' colours";
    const Rect picture = view.Layout().Picture();
    ASSERT_GT(picture.left, 0);
    // Each margin row takes the sky beside it, softened over a stretch of rows.
    const int mid = view.Pixels().Height() / 2;
    EXPECT_EQ(view.Pixels().Pixel(0, mid), sky(view.Layout().scale.Logical(mid)))
        << countup_test::Describe(view.Pixels().Pixel(0, mid));
    EXPECT_LT(view.Pixels().Pixel(0, 0).r, view.Pixels().Pixel(0, 59).r) << "darker towards the top";
    EXPECT_EQ(view.Pixels().Pixel(0, 33), view.Pixels().Pixel(159, 33)) << "both margins alike";
    for (int y = 0; y < 60; ++y) EXPECT_EQ(view.Pixels().Pixel(0, y).g, 150) << "no grass in the sky's margin";
    // A change inside the picture leaves the margins alone.
    platform::Bitmap inner = pixels;
    inner.SetPixel(20, 15, Color{255, 0, 0});
    const Rect small = view.Update(inner, Rect{20, 15, 21, 16});
    EXPECT_EQ(small.Intersect(Rect{0, 0, picture.left, 60}), Rect{});
}

}  // namespace
