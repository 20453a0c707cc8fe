// The addition exercise: its state, its screen and its routines.
//
// The state is ten module-level values that every routine of the exercise reads
// and writes by name. A problem goes through five stages:
//   1 first addend, 2 second addend, 3 sum   - digits are checked and drawn
//   4 sum just completed                      - only while the right cue plays
//   5 solved, waiting                         - a background click or a key goes on
// The routines draw straight onto the exercise screen through FormPlus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform/hot_zone.h"
#include "platform/media_player.h"
#include "platform/picture.h"
#include "platform/timer.h"

// --- the exercise state ---
extern std::int32_t Level;  // 1, 2, 3: sums up to 5, 10, 20
// The levels the arrows step through, the next after the last being the first.
inline constexpr std::int32_t kFirstLevel = 1;
inline constexpr std::int32_t kLastLevel = 3;
extern std::int32_t Stage;      // 1 to 5, see above
extern std::int32_t DigitPos;   // 1-based place of the next digit in the current field
extern std::string TargetText;  // the number the current field expects, as decimal text
extern std::int32_t OperandA;   // first addend, the counters of group A
extern std::int32_t OperandB;   // second addend, the counters of group B
extern std::int32_t Sum;
extern std::int32_t RowTopA;  // top of group A's first row: 70 for one row, 45 for two
extern std::int32_t RowTopB;
extern std::int32_t RewardNo;  // 1 to 20: the reward the next solved sum shows
// The sheet cell whose picture the current problem counts with, so that a repaint
// shows the same counters without a new draw.
extern std::int32_t CounterColumn;  // 0 to 9
extern std::int32_t CounterRow;     // 0 to 7

// Puts every value back to its start value, as when the program starts.
void ResetExerciseState();

// --- the screen ---
class TFormPlus : public platform::Form {
public:
    explicit TFormPlus(platform::Application& app);

    void FormCreate() override;
    void FormPaint() override;
    void FormDestroy() override;
    void FormClick() override;
    void FormKeyPress(char32_t& key) override;
    std::optional<BackgroundStop> BackgroundTarget() const override;

    void ImgCloseClick();
    void Imglev_upClick();
    void Imglev_dnClick();
    void Imglev_upMouseDown(platform::MouseButton button, platform::Point at);
    void Imglev_dnMouseDown(platform::MouseButton button, platform::Point at);
    void Imglev_upMouseUp(platform::MouseButton button, platform::Point at);
    void Imglev_dnMouseUp(platform::MouseButton button, platform::Point at);
    void Timer1Timer();
    void Img_0Click();
    void Img_1Click();
    void Img_2Click();
    void Img_3Click();
    void Img_4Click();
    void Img_5Click();
    void Img_6Click();
    void Img_7Click();
    void Img_8Click();
    void Img_9Click();

    platform::HotZone ImgClose;
    platform::HotZone Imglev_up;
    platform::HotZone Imglev_dn;
    platform::HotZone Img_1, Img_2, Img_3, Img_4, Img_5;
    platform::HotZone Img_6, Img_7, Img_8, Img_9, Img_0;
    // Hidden holder that takes the size of the picture put into it; it measures a reward.
    std::optional<platform::Picture> Image1;
    platform::MediaPlayer MediaPlayer1;
    platform::Timer Timer1;
};

extern TFormPlus* FormPlus;

// Scratch bitmaps owned by the screen until its destruction.
extern std::unique_ptr<platform::Bitmap> DigitGlyph;  // 18 x 27, keyed: one cell of the digit strip
// 440 x 332: the background around the reward box, made by the first problem.
extern std::unique_ptr<platform::Bitmap> SavedStrip;

// --- the routines ---
void NewProblem();
void DrawCounters();
void EnterDigit(const std::string& digit);
void ShowCorrect();
void ShowWrong();
void ShowReward();
void DrawLevelBadge();

// Whether the problem the state holds is the one the child sees: one has been set
// up, and no Play is waiting for the start timer to set up the next. Digits and
// the continue triggers act only then.
bool ProblemOnScreen();
// Everything the exercise shows at this moment, drawn again over the freshly
// painted background (within the screen's clip): the problem's counters, the
// digits typed so far, the badge, the emptied feedback area and, once the sum is
// solved, its reward. Reads the state and changes none of it.
void DrawExercise();

// Pieces that the routines above and DrawExercise share.
void WipeProblem();        // the empty panels and fields over the previous problem
void DrawCounterGroups();  // both groups of the current cell's counters
void DrawTypedDigits();    // the digits of the fields filled so far
// Counter k (1 to 10) of a group, relative to the group's left edge and row top.
platform::Point CounterOffset(int k);
void WipeFeedback();  // the feedback area flat in the ground colour beside it
platform::Point RewardPlace(const platform::Picture& reward);
