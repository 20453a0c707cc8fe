#include "assets/Unitimage.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "exercise/spoken.h"
#include "platform/random.h"

namespace {

// The background around the reward box, which the next problem wipes the box
// with. It never changes, so it is cut from the background once, when the first
// problem needs it.
const platform::Bitmap& StripBehindReward() {
    if (SavedStrip == nullptr) {
        SavedStrip = std::make_unique<platform::Bitmap>(layout::kStrip.Width(), layout::kStrip.Height());
        FormImage->Imagefonplus.Draw(*SavedStrip, -layout::kStrip.left, -layout::kStrip.top);
    }
    return *SavedStrip;
}

}  // namespace

void WipeProblem() {
    platform::Bitmap& screen = FormPlus->Canvas();
    FormImage->Img_zapl.Draw(screen, layout::kPanelsAt.x, layout::kPanelsAt.y);
    FormImage->Img_foncf1.Draw(screen, layout::kFirstFieldAt.x, layout::kFirstFieldAt.y);
    FormImage->Img_foncf2.Draw(screen, layout::kSecondFieldAt.x, layout::kSecondFieldAt.y);
    FormImage->Img_fonres.Draw(screen, layout::kSumFieldAt.x, layout::kSumFieldAt.y);
}

void NewProblem() {
    platform::Bitmap& screen = FormPlus->Canvas();
    WipeProblem();

    // The second addend's draw is made even where it can give only one value,
    // so every problem takes its four draws in the same order.
    platform::RandomSource& random = platform::Random();
    switch (Level) {
        case 1:
            OperandA = 1 + random.Draw(4);
            OperandB = 1 + random.Draw(5 - OperandA);
            break;
        case 2:
            OperandA = 1 + random.Draw(9);
            OperandB = 1 + random.Draw(10 - OperandA);
            break;
        default:
            OperandA = 1 + random.Draw(10);
            OperandB = 1 + random.Draw(10);
            break;
    }
    Sum = OperandA + OperandB;
    RowTopA = OperandA <= layout::kCountersPerRow ? layout::kOneRowTop : layout::kTwoRowsTop;
    RowTopB = OperandB <= layout::kCountersPerRow ? layout::kOneRowTop : layout::kTwoRowsTop;

    DrawCounters();

    screen.Draw(layout::kStrip.left, layout::kStrip.top, StripBehindReward(), platform::DrawMode::Opaque);
    spoken::NewSum();
}
