// One counter picture made for the sprite sheets: its 1-bit shape and its colours.
#pragma once

#include <array>
#include <cstdint>

#include "emoji.h"
#include "raster.h"

namespace artgen {

inline constexpr int kCellSize = 50;
// The figure's ink fits a square of this size, centred in its cell: big enough to
// recognise, with room for the spread colour and black corners all round.
inline constexpr int kCounterSize = 44;

struct CounterCell {
    std::array<bool, kCellSize * kCellSize> shape{};  // true where the mask is white
    std::array<Rgb, kCellSize * kCellSize> color{};   // the colour sheet's pixels
    int holesFilled = 0;                              // enclosed see-through pixels turned into shape
    int specksDropped = 0;                            // shape pixels of tiny separate bits removed
};

// Draws the figure, thresholds its coverage into a shape without holes or specks,
// and colours the shape with the figure's own full colour, spread one pixel beyond
// the shape so that keying the JPEG colour sheet leaves no ground colour at the rim.
CounterCell MakeCounterCell(EmojiFont& font, char32_t codepoint, Rgb ground);

}  // namespace artgen
