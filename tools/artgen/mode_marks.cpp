#include "mode_marks.h"

#include <cstdlib>

#include "layout.h"
#include "palette.h"

namespace artgen {
namespace {

// Bars 9 pixels thick and 27 long, crossing at the middle of the 31 x 33 mark.
constexpr int kBarThickness = 9;
constexpr int kBarLength = 27;

bool InBar(int x, int y, int cx, int cy, bool horizontal) {
    const int along = horizontal ? x - cx : y - cy;
    const int across = horizontal ? y - cy : x - cx;
    const int halfLength = kBarLength / 2;
    const int halfThickness = kBarThickness / 2;
    if (std::abs(along) > halfLength || std::abs(across) > halfThickness) return false;
    // Cut the outermost corner pixel of each bar end, which softens it without shades.
    return !(std::abs(along) == halfLength && std::abs(across) == halfThickness);
}

}  // namespace

Raster MakeModeMark(Sign sign, MarkLook look) {
    Raster mark(kPlusMark.w, kPlusMark.h, kBlack);
    const Rgb color = look == MarkLook::kLit ? kSignYellow : kSignSilver;
    const int cx = kPlusMark.w / 2;
    const int cy = kPlusMark.h / 2;
    for (int y = 0; y < mark.Height(); ++y) {
        for (int x = 0; x < mark.Width(); ++x) {
            const bool on = InBar(x, y, cx, cy, true) || (sign == Sign::kPlus && InBar(x, y, cx, cy, false));
            if (on) mark.Set(x, y, color);
        }
    }
    return mark;
}

void AddModeMarks(PictureSet& set) {
    set["Imagepldn"] = MakeModeMark(Sign::kPlus, MarkLook::kDim);
    set["Imageplup"] = MakeModeMark(Sign::kPlus, MarkLook::kLit);
    set["Imagemindn"] = MakeModeMark(Sign::kMinus, MarkLook::kDim);
    set["Imageminup"] = MakeModeMark(Sign::kMinus, MarkLook::kLit);
}

}  // namespace artgen
