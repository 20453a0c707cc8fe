#include <cctype>

#include "assets/Unitimage.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "exercise/spoken.h"

namespace {

// Digit `d` at 1-based place `pos` of field `field` (0 first addend, 1 second, 2 sum).
void DrawDigit(int field, int pos, int d) {
    FormImage->Img_cfr.Draw(*DigitGlyph, -layout::kGlyphWidth * d, 0);
    FormPlus->Canvas().Draw(layout::kGlyphAdvance * (pos - 1) + layout::kFieldLeft[field], layout::kGlyphTop,
                            *DigitGlyph, platform::DrawMode::Keyed);
}

}  // namespace

void DrawTypedDigits() {
    // Fields before the current stage are complete; the current one holds the
    // digits before DigitPos. Stages 4 and 5 have all three complete.
    const std::int32_t numbers[3] = {OperandA, OperandB, Sum};
    for (int field = 0; field < 3 && field < Stage; ++field) {
        const std::string text = std::to_string(numbers[field]);
        const int typed = field + 1 < Stage ? static_cast<int>(text.size()) : DigitPos - 1;
        for (int pos = 1; pos <= typed; ++pos) DrawDigit(field, pos, text[pos - 1] - '0');
    }
}

void EnterDigit(const std::string& digit) {
    if (Stage >= 4) return;  // the sum is done: digits wait for the next problem
    // Between Play and the new problem the old one is no longer on the screen;
    // a digit checked against it would bring a picture the child cannot explain.
    if (!ProblemOnScreen()) return;
    if (digit.size() != 1 || !std::isdigit(static_cast<unsigned char>(digit[0]))) return;

    const std::int32_t expected = Stage == 1 ? OperandA : Stage == 2 ? OperandB : Sum;
    TargetText = std::to_string(expected);
    const int len = static_cast<int>(TargetText.size());

    if (TargetText[DigitPos - 1] != digit[0]) {
        spoken::WrongDigit(digit[0]);
        ShowWrong();  // the same digit is expected again
        return;
    }

    DrawDigit(Stage - 1, DigitPos, digit[0] - '0');

    if (DigitPos == len) {
        // The number is complete; its last digit is on the screen before the
        // right picture comes.
        DigitPos = 1;
        Stage = Stage + 1;
        spoken::RightNumber(expected);
        ShowCorrect();
    } else {
        spoken::RightDigit(digit[0]);
        DigitPos = DigitPos + 1;
    }
}
