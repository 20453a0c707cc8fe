/*
 * Draws the two groups of counters for a problem. DrawCounters picks a random cell of a 10 by 8
 * picture sheet and stores it in CounterColumn and CounterRow. DrawCounterGroups builds one keyed
 * 50 by 50 counter from that cell and stamps it OperandA times for group A and OperandB times for
 * group B, at the tops in RowTopA and RowTopB. Because DrawCounterGroups reads the stored cell,
 * calling it again redraws the same counter, so DrawCounters must have run first.
 */
#include "assets/Unitimage.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "platform/random.h"

namespace {

constexpr int kSheetColumns = 10;
constexpr int kSheetRows = 8;

void DrawGroup(platform::Bitmap& screen, const platform::Bitmap& counter, int count, int left, int top) {
    for (int k = 1; k <= count; ++k) {
        // A count of zero draws nothing.
        const platform::Point offset = CounterOffset(k);
        screen.Draw(left + offset.x, top + offset.y, counter, platform::DrawMode::Keyed);
    }
}

}  // namespace

// Counters 1 to 5 run along the first row and later ones run along a second, shifted row; for
// example k = 7 gives (5 + 55 × 1, 55) = (60, 55), and k = 1 gives (0, 0).
platform::Point CounterOffset(int k) {
    if (k <= layout::kCountersPerRow) return {layout::kCounterStep * (k - 1), 0};
    return {layout::kSecondRowShift + layout::kCounterStep * (k - 1 - layout::kCountersPerRow), layout::kCounterStep};
}

void DrawCounters() {
    platform::RandomSource& random = platform::Random();
    CounterColumn = random.Draw(kSheetColumns);
    CounterRow = random.Draw(kSheetRows);
    DrawCounterGroups();
}

void DrawCounterGroups() {
    const int column = CounterColumn;
    const int row = CounterRow;
    const int size = layout::kCounterSize;

    // Scratch bitmaps for this problem only; they go on every way out.
    platform::Bitmap counter(size, size);
    platform::Bitmap mask(size, size);
    platform::Bitmap colour(size, size);

    // The white fill means any pixel the sheet leaves uncovered is not black, so it is never keyed
    // out.
    mask.Fill(mask.Bounds(), platform::kWhite);
    // Drawing the sheet at minus the cell's corner puts that cell at the bitmap's origin: column
    // 3, row 2 shifts the sheet by (−150, −100).
    FormImage->Img_mskbmp.Draw(mask, -size * column, -size * row);
    colour.Fill(colour.Bounds(), platform::kWhite);
    FormImage->Img_mskjpg.Draw(colour, -size * column, -size * row);

    // The mask is exact where the colour sheet's edges are blurred by its
    // compression; magenta around the shape becomes the counter's key colour.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            counter.SetPixel(x, y, mask.Pixel(x, y) == platform::kBlack ? platform::kMagenta : colour.Pixel(x, y));
    counter.SetMode(platform::DrawMode::Keyed);

    platform::Bitmap& screen = FormPlus->Canvas();
    DrawGroup(screen, counter, OperandA, layout::kGroupALeft, RowTopA);
    DrawGroup(screen, counter, OperandB, layout::kGroupBLeft, RowTopB);
}
