#include "platform/scale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace platform {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Desktops offer their scales in quarters (125 %, 150 %, 175 %, 200 %). A
// value past the largest scale is bounded before it is rounded, so that no
// setting, however absurd, reaches integer arithmetic.
Scale NearestQuarter(double value) {
    if (std::isnan(value) || value <= 1.0) return Scale{};
    if (value >= kLargestScale.Value()) return kLargestScale;
    const auto quarters = static_cast<std::int64_t>(std::lround(value * 4.0));
    return Scale::Of(std::max<std::int64_t>(quarters, 4), 4);
}

}  // namespace

std::optional<double> SettingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Read by hand: the C library's readers follow the locale's decimal sign,
    // and the browser build's library reads no floating-point numbers at all.
    double value = 0;
    double place = 0;  // the worth of the next digit after the point; 0 before it
    int digits = 0;
    for (const char c : text) {
        if (c == '.' && place == 0) {
            place = 0.1;
        } else if (c >= '0' && c <= '9') {
            if (place == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += place * (c - '0');
                place /= 10;
            }
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || value <= 0) return std::nullopt;
    return std::isfinite(value) ? value : std::numeric_limits<double>::max();
}

Scale Scale::Of(std::int64_t num, std::int64_t den) {
    const std::int64_t g = std::gcd(num, den);
    return g == 0 ? Scale{} : Scale{num / g, den / g};
}

int Scale::Physical(int logical) const {
    // The count of physical pixel centres p + 1/2 that lie below logical * num / den.
    return static_cast<int>(-FloorDiv(den - 2 * logical * num, 2 * den));
}

int Scale::Logical(int physical) const { return static_cast<int>(FloorDiv((2 * physical + 1) * den, 2 * num)); }

Scale DesktopScale(std::optional<std::string_view> gdk_scale, std::optional<double> xft_dpi) {
    // A GDK_SCALE that holds no number is a mistake in the environment, not a
    // request for scale 1: the font resolution still says what the desktop wants.
    if (gdk_scale) {
        if (const std::optional<double> value = SettingNumber(*gdk_scale)) return NearestQuarter(*value);
    }
    if (xft_dpi) return ScaleOfDpi(*xft_dpi);
    return Scale{};
}

Scale ScaleOfDpi(double dots_per_inch) {
    if (std::isnan(dots_per_inch) || dots_per_inch <= 0) return Scale{};
    return NearestQuarter(dots_per_inch / 96.0);
}

Scale FittingScale(Scale wanted, Size logical, Size area) {
    if (logical.width <= 0 || logical.height <= 0) return wanted;
    if (area.width <= 0 || area.height <= 0) return Scale{};
    Scale best = kLargestScale < wanted ? kLargestScale : wanted;
    const Scale across = Scale::Of(area.width, logical.width);
    const Scale down = Scale::Of(area.height, logical.height);
    if (across < best) best = across;
    if (down < best) best = down;
    return best < kSmallestScale ? kSmallestScale : best;
}

Rect Presentation::Picture() const {
    return Rect::FromSize(offset.x, offset.y, scale.Physical(logical.width), scale.Physical(logical.height));
}

Point Presentation::ToLogical(Point p) const {
    return Point{scale.Logical(p.x - offset.x), scale.Logical(p.y - offset.y)};
}

Rect Presentation::ToPhysical(const Rect& r) const {
    return Rect{offset.x + scale.Physical(r.left), offset.y + scale.Physical(r.top), offset.x + scale.Physical(r.right),
                offset.y + scale.Physical(r.bottom)};
}

Presentation Windowed(Size logical, Scale scale) {
    return Presentation{scale, logical, Size{scale.Physical(logical.width), scale.Physical(logical.height)}, Point{}};
}

Presentation FullScreen(Size logical, Size monitor) {
    Scale scale{};
    if (logical.width > 0 && logical.height > 0 && monitor.width > 0 && monitor.height > 0) {
        const Scale across = Scale::Of(monitor.width, logical.width);
        const Scale down = Scale::Of(monitor.height, logical.height);
        scale = down < across ? down : across;
    }
    Presentation p{scale, logical, monitor, Point{}};
    const Rect picture = p.Picture();
    p.offset = Point{(monitor.width - picture.Width()) / 2, (monitor.height - picture.Height()) / 2};
    return p;
}

}  // namespace platform
