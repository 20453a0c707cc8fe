// How a logical screen is shown on a display of more pixels, and how a press on
// the display finds its way back. The program draws every window at its own
// logical size (800 x 600 for the screens); a backend shows it at the desktop's
// scale or filling a monitor, and hands the layer only logical points, so forms,
// hot zones and pictures never see a scaled coordinate.
//
// A scale is an exact fraction, so that the place of every pixel is decided by
// integer arithmetic: the physical pixel whose centre lies over a logical pixel
// belongs to it, on the screen and for the mouse alike. A press anywhere on a
// button's scaled area therefore reaches that button, and no press outside it does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

// Physical pixels per logical pixel, as num / den in lowest terms.
struct Scale {
    std::int64_t num = 1;
    std::int64_t den = 1;

    static Scale Of(std::int64_t num, std::int64_t den);
    double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
    bool IsOne() const { return num == den; }
    // The number of physical pixels that show `logical` ones starting at 0; also
    // the physical start of the logical pixel `logical`.
    int Physical(int logical) const;
    // The logical pixel a physical one shows (may lie outside the picture).
    int Logical(int physical) const;
    friend bool operator==(const Scale&, const Scale&) = default;
    friend bool operator<(const Scale& a, const Scale& b) { return a.num * b.den < b.num * a.den; }
};

// The largest scale a desktop setting can ask for: more than any monitor has
// room for, so a setting beyond it is simply "as large as fits". It keeps every
// product of a scale with a window's size far inside 64 bits.
inline constexpr Scale kLargestScale{16, 1};
// The smallest scale a window is shown at to fit a work area: below it the
// screens would be too small to be any use, and a tiny or broken work area must
// still leave a window a child can see.
inline constexpr Scale kSmallestScale{1, 4};

// The scale the desktop asks for: GDK_SCALE when it holds a number, otherwise
// the font resolution (Xft.dpi) over the 96 dots per inch of a plain display.
// Rounded to the nearest quarter, as desktops offer their scales, so that a
// resolution of 100 does not blur the screens for a 4 % gain; never below 1,
// since only a small work area is a reason to shrink the screens, and never
// above kLargestScale.
Scale DesktopScale(std::optional<std::string_view> gdk_scale, std::optional<double> xft_dpi);

// A positive number written as a desktop setting writes it ("2", " 1.5 ",
// "192"), whatever the program's locale; nothing for anything else. Digits
// beyond what a double holds give the largest double.
std::optional<double> SettingNumber(std::string_view text);

// The scale for a display of `dots_per_inch` (Windows gives each monitor its
// own), as DesktopScale rounds and bounds it; 1 for anything not a resolution.
Scale ScaleOfDpi(double dots_per_inch);

// The largest scale, at most `wanted`, at which `logical` fits in `area` (a
// monitor's work area, or the whole monitor): below 1 on a screen smaller than
// the picture, but never below kSmallestScale. 1 when the area is unknown (empty).
Scale FittingScale(Scale wanted, Size logical, Size area);

// Where a logical picture sits in a physical window and how presses map back.
struct Presentation {
    Scale scale;
    Size logical;  // the window's own pixels
    Size window;   // the physical window
    Point offset;  // the picture's top-left corner in the window
    // Margins appear only when the window is larger than the scaled picture (full screen).
    Rect Picture() const;
    // The logical point a press on physical `p` lands on; outside the logical
    // window when `p` is in a margin.
    Point ToLogical(Point p) const;
    // The physical pixels that show the logical rectangle `r`.
    Rect ToPhysical(const Rect& r) const;
    bool IsIdentity() const { return scale.IsOne() && offset == Point{} && window == logical; }
    friend bool operator==(const Presentation&, const Presentation&) = default;
};

// A window of exactly the scaled picture.
Presentation Windowed(Size logical, Scale scale);

// A window that fills a monitor of `monitor` pixels: the picture at the largest
// scale that fits, centred, with the rest as margins.
Presentation FullScreen(Size logical, Size monitor);

}  // namespace platform
