#include "counters.h"

#include <stdexcept>
#include <string>

#include "counter_cell.h"
#include "counter_list.h"
#include "palette.h"

namespace artgen {

static_assert(kCounterPictures.size() == kSheetColumns * kSheetRows);

void AddCounterSheets(const ArtContext& ctx, PictureSet& set) {
    Raster mask(kSheetColumns * kCellSize, kSheetRows * kCellSize, kBlack);
    Raster color(mask.Width(), mask.Height(), kSheetLilac);
    for (std::size_t i = 0; i < kCounterPictures.size(); ++i) {
        const int x0 = static_cast<int>(i % kSheetColumns) * kCellSize;
        const int y0 = static_cast<int>(i / kSheetColumns) * kCellSize;
        const CounterCell cell = MakeCounterCell(ctx.emoji, kCounterPictures[i].codepoint, kSheetLilac);
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                const int p = y * kCellSize + x;
                if (cell.shape[p]) mask.Set(x0 + x, y0 + y, kWhite);
                color.Set(x0 + x, y0 + y, cell.color[p]);
            }
        }
        // The program keys a counter by its cell's bottom-left mask pixel, and the
        // preview and the tests rely on all four corners; a figure that reached one
        // would be a layout fault here, not something to paper over.
        for (int corner : {0, kCellSize - 1, (kCellSize - 1) * kCellSize, kCellSize * kCellSize - 1}) {
            if (cell.shape[corner]) {
                throw std::runtime_error(std::string("counter ") + kCounterPictures[i].name +
                                         " reaches a corner of its cell");
            }
        }
    }
    set["Img_mskbmp"] = std::move(mask);
    set["Img_mskjpg"] = std::move(color);
}

}  // namespace artgen
