// A window's pixels at its physical size: the layer's logical pixels scaled
// smoothly, kept from one paint to the next, so that a paint scales only the
// part that changed and a window is scaled whole only when its size changes.
//
// The filter is a cubic one (Catmull-Rom): edges stay crisp at 1.5, 2 and 3
// times and curves and letters smooth, where repeating pixels would show steps
// and a linear blend would look out of focus. The margins of a window larger
// than its picture carry on the picture's edges that face them, softened: a sky
// that darkens towards the top goes on darkening beside it, so the margin reads
// as more of the screen, not as bars, and a star at the edge leaves no streak.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/scale.h"

namespace platform {

class ScaledView {
public:
    // Takes a new layout: the window's pixels are made again, all margin, until
    // the next Update brings the picture.
    void Reset(const Presentation& layout);
    const Presentation& Layout() const { return layout_; }

    // Scales the part `area` of `pixels` (the window's logical pixels) into the
    // view; returns the physical part of the view that changed (the whole view
    // when the margins took a new colour).
    Rect Update(const Bitmap& pixels, const Rect& area);

    const Bitmap& Pixels() const { return view_; }

private:
    // Four source pixels and their weights for one physical pixel.
    struct Taps {
        std::array<int, 4> index{};
        std::array<float, 4> weight{};
    };
    static std::vector<Taps> TapsFor(int physical_count, Scale scale, int source_count);
    bool SideMargins() const;
    void FillMargins();
    std::vector<Color> EdgeColours(const Bitmap& pixels) const;

    Presentation layout_;
    Bitmap view_;
    std::vector<Taps> across_;
    std::vector<Taps> down_;
    // One colour per logical row beside the picture (or per column above and
    // below it); empty until the picture's edges are known.
    std::vector<Color> margin_;
    // The passes' working rows, kept from one paint to the next.
    std::vector<float> rows_;
};

}  // namespace platform
