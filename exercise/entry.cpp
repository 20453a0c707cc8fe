#include <cctype>

#include "assets/Unitimage.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"

void EnterDigit(const std::string& digit) {
    if (Stage >= 4) return;  // the sum is done: digits wait for the next problem
    if (digit.size() != 1 || !std::isdigit(static_cast<unsigned char>(digit[0]))) return;

    const std::int32_t expected = Stage == 1 ? OperandA : Stage == 2 ? OperandB : Sum;
    const int field_left = layout::kFieldLeft[Stage - 1];
    TargetText = std::to_string(expected);
    const int len = static_cast<int>(TargetText.size());

    if (TargetText[DigitPos - 1] != digit[0]) {
        ShowWrong();  // the same digit is expected again
        return;
    }

    const int d = digit[0] - '0';
    FormImage->Img_cfr.Draw(*DigitGlyph, -layout::kGlyphWidth * d, 0);
    FormPlus->Canvas().Draw(layout::kGlyphAdvance * (DigitPos - 1) + field_left, layout::kGlyphTop, *DigitGlyph,
                            platform::DrawMode::Keyed);

    if (DigitPos == len) {
        // The number is complete; its last digit is on the screen before the
        // right picture comes.
        DigitPos = 1;
        Stage = Stage + 1;
        ShowCorrect();
    } else {
        DigitPos = DigitPos + 1;
    }
}
