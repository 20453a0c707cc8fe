#include "exercise/Unitplus.h"

#include "assets/Unitimage.h"
#include "exercise/layout.h"
#include "exercise/spoken.h"
#include "platform/random.h"

std::int32_t Level = 1;
std::int32_t Stage = 1;
std::int32_t DigitPos = 1;
std::string TargetText;
std::int32_t OperandA = 0;
std::int32_t OperandB = 0;
std::int32_t Sum = 0;
std::int32_t RowTopA = 0;
std::int32_t RowTopB = 0;
std::int32_t RewardNo = 1;
std::int32_t CounterColumn = 0;
std::int32_t CounterRow = 0;

void ResetExerciseState() {
    Level = 1;
    Stage = 1;
    DigitPos = 1;
    TargetText.clear();
    OperandA = 0;
    OperandB = 0;
    Sum = 0;
    RowTopA = 0;
    RowTopB = 0;
    RewardNo = 1;
    CounterColumn = 0;
    CounterRow = 0;
}

TFormPlus* FormPlus = nullptr;
std::unique_ptr<platform::Bitmap> DigitGlyph;
std::unique_ptr<platform::Bitmap> SavedStrip;

TFormPlus::TFormPlus(platform::Application& app)
    : platform::Form(app, platform::FormKind::Screen), MediaPlayer1(app), Timer1(app, 100) {
    // The close button is put at its place by the creation handler.
    Imglev_up.SetBounds(layout::kLevelUp);
    Imglev_dn.SetBounds(layout::kLevelDown);
    platform::HotZone* digits[10] = {&Img_0, &Img_1, &Img_2, &Img_3, &Img_4, &Img_5, &Img_6, &Img_7, &Img_8, &Img_9};
    for (int d = 0; d < 10; ++d) digits[d]->SetBounds(layout::DigitButton(d));
    for (platform::HotZone* zone : {&ImgClose, &Imglev_up, &Imglev_dn, &Img_1, &Img_2, &Img_3, &Img_4, &Img_5, &Img_6,
                                    &Img_7, &Img_8, &Img_9, &Img_0})
        AddZone(*zone);

    ImgClose.OnClick = [this] { ImgCloseClick(); };
    Imglev_up.OnClick = [this] { Imglev_upClick(); };
    Imglev_dn.OnClick = [this] { Imglev_dnClick(); };
    Imglev_up.OnMouseDown = [this](platform::MouseButton b, platform::Point p) { Imglev_upMouseDown(b, p); };
    Imglev_dn.OnMouseDown = [this](platform::MouseButton b, platform::Point p) { Imglev_dnMouseDown(b, p); };
    Imglev_up.OnMouseUp = [this](platform::MouseButton b, platform::Point p) { Imglev_upMouseUp(b, p); };
    Imglev_dn.OnMouseUp = [this](platform::MouseButton b, platform::Point p) { Imglev_dnMouseUp(b, p); };
    Img_0.OnClick = [this] { Img_0Click(); };
    Img_1.OnClick = [this] { Img_1Click(); };
    Img_2.OnClick = [this] { Img_2Click(); };
    Img_3.OnClick = [this] { Img_3Click(); };
    Img_4.OnClick = [this] { Img_4Click(); };
    Img_5.OnClick = [this] { Img_5Click(); };
    Img_6.OnClick = [this] { Img_6Click(); };
    Img_7.OnClick = [this] { Img_7Click(); };
    Img_8.OnClick = [this] { Img_8Click(); };
    Img_9.OnClick = [this] { Img_9Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };

    // The keypad as it is laid out, 1 to 9 and then 0, each called by its digit;
    // then the level arrows and the close button.
    SetReadingOrder({&Img_1, &Img_2, &Img_3, &Img_4, &Img_5, &Img_6, &Img_7, &Img_8, &Img_9, &Img_0, &Imglev_up,
                     &Imglev_dn, &ImgClose});
    static constexpr const char* kDigitNames[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 0; d < 10; ++d)
        digits[d]->SetAccess(platform::ControlRole::Button, platform::Text{{}, kDigitNames[d]});
    // TRANSLATORS: The name a screen reader gives the up arrow on the exercise
    // screen, which makes the sums harder. Lower case, as a button's name is read.
    Imglev_up.SetAccess(platform::ControlRole::Button, platform::NC_("control", "level up"));
    // TRANSLATORS: The name a screen reader gives the down arrow on the exercise
    // screen, which makes the sums easier. Lower case, as a button's name is read.
    Imglev_dn.SetAccess(platform::ControlRole::Button, platform::NC_("control", "level down"));
    ImgClose.SetAccess(platform::ControlRole::Button, platform::NC_("control", "close"));
}

// Once a sum is solved the whole screen waits for a click to go on; the
// keyboard's focus stands on the reward, where the child looks.
std::optional<platform::Form::BackgroundStop> TFormPlus::BackgroundTarget() const {
    if (Stage != 5 || !ProblemOnScreen() || !Image1) return std::nullopt;
    const platform::Point at = RewardPlace(*Image1);
    // TRANSLATORS: The name a screen reader gives the reward picture once a sum is
    // solved: pressing it (or any key) brings the next sum. Lower case.
    const platform::Text name = platform::NC_("control", "next sum");
    return BackgroundStop{platform::Rect::FromSize(at.x, at.y, Image1->Width(), Image1->Height()), name};
}

void TFormPlus::FormCreate() {
    SetClientSize(layout::kScreenWidth, layout::kScreenHeight);
    ImgClose.SetBounds(layout::kClose);
    DigitGlyph = std::make_unique<platform::Bitmap>(layout::kGlyphWidth, layout::kGlyphHeight);
    DigitGlyph->SetMode(platform::DrawMode::Keyed);
    // SavedStrip is made by the first problem: the exercise may never be opened.
}

void TFormPlus::FormPaint() {
    FormImage->Imagefonplus.Draw(Canvas(), 0, 0);
    // Nothing else keeps what the routines drew, and a message box or another
    // window that passed over the screen must not take the problem away from the
    // child: it is drawn again from the state.
    DrawExercise();
}

void TFormPlus::FormDestroy() {
    DigitGlyph.reset();
    SavedStrip.reset();
}

void TFormPlus::ImgCloseClick() { Close(); }

void TFormPlus::Imglev_upClick() {
    Level = Level + 1;
    if (Level == kLastLevel + 1) Level = kFirstLevel;
    DrawLevelBadge();
    spoken::LevelChanged(Level);
}

void TFormPlus::Imglev_dnClick() {
    Level = Level - 1;
    if (Level == kFirstLevel - 1) Level = kLastLevel;
    DrawLevelBadge();
    spoken::LevelChanged(Level);
}

void TFormPlus::Imglev_upMouseDown(platform::MouseButton, platform::Point) {
    FormImage->f2lev_upup.Draw(Canvas(), layout::kLevelUp.left, layout::kLevelUp.top);
}

void TFormPlus::Imglev_upMouseUp(platform::MouseButton, platform::Point) {
    FormImage->f2levup.Draw(Canvas(), layout::kLevelUp.left, layout::kLevelUp.top);
}

void TFormPlus::Imglev_dnMouseDown(platform::MouseButton, platform::Point) {
    FormImage->f2lev_dndn.Draw(Canvas(), layout::kLevelDown.left, layout::kLevelDown.top);
}

void TFormPlus::Imglev_dnMouseUp(platform::MouseButton, platform::Point) {
    FormImage->f2lev_dn.Draw(Canvas(), layout::kLevelDown.left, layout::kLevelDown.top);
}

void TFormPlus::Timer1Timer() {
    Timer1.SetEnabled(false);
    platform::Random().Seed(platform::TimeOfDaySeed());
    Stage = 1;
    DigitPos = 1;
    NewProblem();
}

namespace {

// Once a sum is solved, a click on the background or any key goes on; before
// that both do nothing, so a stray click never skips a problem.
void ContinueIfSolved() {
    // A solved problem that is no longer on the screen (Play came since) is not
    // one to go on from: the start timer is about to set up the next.
    if (Stage != 5 || !ProblemOnScreen()) return;
    Stage = 1;
    DigitPos = 1;
    NewProblem();
}

}  // namespace

void TFormPlus::FormClick() { ContinueIfSolved(); }

void TFormPlus::FormKeyPress(char32_t&) { ContinueIfSolved(); }

void TFormPlus::Img_0Click() { EnterDigit("0"); }
void TFormPlus::Img_1Click() { EnterDigit("1"); }
void TFormPlus::Img_2Click() { EnterDigit("2"); }
void TFormPlus::Img_3Click() { EnterDigit("3"); }
void TFormPlus::Img_4Click() { EnterDigit("4"); }
void TFormPlus::Img_5Click() { EnterDigit("5"); }
void TFormPlus::Img_6Click() { EnterDigit("6"); }
void TFormPlus::Img_7Click() { EnterDigit("7"); }
void TFormPlus::Img_8Click() { EnterDigit("8"); }
void TFormPlus::Img_9Click() { EnterDigit("9"); }

void DrawLevelBadge() {
    const platform::Picture& badge = Level == 1   ? FormImage->Imglev1
                                     : Level == 2 ? FormImage->Imglev2
                                                  : FormImage->Imglev3;
    // A holder made for this one drawing; it goes when the drawing is done.
    const platform::Picture holder = badge.Copy();
    holder.Draw(FormPlus->Canvas(), layout::kBadgeAt.x, layout::kBadgeAt.y);
}

bool ProblemOnScreen() { return OperandA > 0 && !FormPlus->Timer1.Enabled(); }

void DrawExercise() {
    WipeFeedback();
    DrawLevelBadge();
    if (!ProblemOnScreen()) return;
    WipeProblem();
    DrawCounterGroups();
    DrawTypedDigits();
    if (Stage == 5 && FormPlus->Image1) {
        const platform::Point at = RewardPlace(*FormPlus->Image1);
        FormPlus->Image1->Draw(FormPlus->Canvas(), at.x, at.y);
    }
}
