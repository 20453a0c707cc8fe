#include <exception>

#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "assets/sound_cue.h"
#include "exercise/Unitplus.h"
#include "exercise/layout.h"
#include "exercise/spoken.h"
#include "platform/application.h"

namespace {

// A cue that cannot be played is reported, and the feedback goes on without its
// sound: a missing sound file must never leave a child stuck on a solved sum.
void PlayCueOrReport(const std::string& cue) {
    try {
        PlayCue(FormPlus->App(), FormPlus->MediaPlayer1, cue);
    } catch (const std::exception& error) {
        FormPlus->App().ShowException(error);
    }
}

void ShowFeedback(const platform::Picture& picture, const std::string& cue) {
    platform::Bitmap& screen = FormPlus->Canvas();
    picture.Draw(screen, layout::kFeedbackArea.left, layout::kFeedbackArea.top);
    PlayCueOrReport(cue);
    WipeFeedback();
}

// Half of `twice`, rounded to the nearest whole number, halves to the even one.
int HalfRoundedToEven(int twice) {
    const int half = twice / 2;
    if (twice % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

}  // namespace

void WipeFeedback() {
    platform::Bitmap& screen = FormPlus->Canvas();
    const platform::Color ground = screen.Pixel(layout::kWipeSample.x, layout::kWipeSample.y);
    screen.Fill(layout::kFeedbackArea, ground);
}

platform::Point RewardPlace(const platform::Picture& reward) {
    return {layout::kRewardBox.left + HalfRoundedToEven(layout::kRewardBox.Width() - reward.Width()),
            layout::kRewardBox.top + HalfRoundedToEven(layout::kRewardBox.Height() - reward.Height())};
}

void ShowCorrect() {
    ShowFeedback(FormImage->Img_prav, kRightCue);
    if (Stage != 4) return;
    ShowReward();
    RewardNo = RewardNo + 1;
    if (RewardNo > kRewardCount) RewardNo = 1;
    Stage = 5;
}

void ShowWrong() { ShowFeedback(FormImage->Img_neprav, kWrongCue); }

void ShowReward() {
    FormPlus->Image1 = FormPicture->Item(RewardNo - 1).Copy();
    // The screen keeps the reward once it is drawn, so it is decoded straight
    // onto the screen rather than into an image of its own first.
    FormPlus->Image1->KeepDecoded(false);
    const platform::Picture& reward = *FormPlus->Image1;
    const platform::Point at = RewardPlace(reward);
    reward.Draw(FormPlus->Canvas(), at.x, at.y);
    spoken::Reward(RewardNo);
}
