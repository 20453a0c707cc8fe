#include "menu/mainUnit.h"

#include "assets/Unitimage.h"
#include "assets/exercise_library.h"
#include "exercise/Unitplus.h"
#include "menu/menu_layout.h"
#include "minus/Unitminus.h"
#include "platform/text.h"

TForm1* Form1 = nullptr;
std::int32_t Mode = 0;

TForm1::TForm1(platform::Application& app) : platform::Form(app, platform::FormKind::Screen) {
    for (platform::HotZone* zone : {&Imgplay, &Imgexit, &Imgplus, &Imgminus}) AddZone(*zone);
    Imgplay.OnClick = [this] { ImgplayClick(); };
    Imgexit.OnClick = [this] { ImgexitClick(); };
    Imgplus.OnClick = [this] { ImgplusClick(); };
    Imgminus.OnClick = [this] { ImgminusClick(); };
    // Read as the menu reads: the two operations, then Play and Exit. Each is
    // called by the word painted on it or beside it.
    SetReadingOrder({&Imgplus, &Imgminus, &Imgplay, &Imgexit});
    Imgplus.SetAccess(platform::ControlRole::ToggleButton, platform::NC_("menu", "Adding"));
    Imgminus.SetAccess(platform::ControlRole::ToggleButton, platform::NC_("menu", "Take away"));
    Imgplay.SetAccess(platform::ControlRole::Button, platform::NC_("menu", "Play"));
    Imgexit.SetAccess(platform::ControlRole::Button, platform::NC_("menu", "Exit"));
    Imgplus.Pressed = [] { return Mode == 1; };
    Imgminus.Pressed = [] { return Mode == 2; };
}

void TForm1::FormCreate() {
    SetClientSize(menu_layout::kMenuWidth, menu_layout::kMenuHeight);
    Imgplay.SetBounds(menu_layout::kPlay);
    Imgexit.SetBounds(menu_layout::kExit);
    Imgplus.SetBounds(menu_layout::kPlus);
    Imgminus.SetBounds(menu_layout::kMinus);
    Mode = 1;
}

void TForm1::FormPaint() {
    FormImage->Imgmain.Draw(Canvas(), 0, 0);
    DrawModeMarks();
    // The window font writes only its letters, so the panel shows between them.
    platform::DrawText(Canvas(), menu_layout::kCreditAt, menu_layout::kCreditLine);
}

void DrawModeMarks() {
    platform::Bitmap& canvas = Form1->Canvas();
    // Lit and dim looks of one mark have one shape, and the two captions one size,
    // so each drawing covers the previous one whole without wiping first.
    switch (Mode) {
        case 1:
            FormImage->Imageplup.Draw(canvas, menu_layout::kPlusMarkAt.x, menu_layout::kPlusMarkAt.y);
            FormImage->Imagemindn.Draw(canvas, menu_layout::kMinusMarkAt.x, menu_layout::kMinusMarkAt.y);
            FormImage->Imageplus.Draw(canvas, menu_layout::kCaptionAt.x, menu_layout::kCaptionAt.y);
            break;
        case 2:
            FormImage->Imagepldn.Draw(canvas, menu_layout::kPlusMarkAt.x, menu_layout::kPlusMarkAt.y);
            FormImage->Imageminup.Draw(canvas, menu_layout::kMinusMarkAt.x, menu_layout::kMinusMarkAt.y);
            FormImage->Imageminus.Draw(canvas, menu_layout::kCaptionAt.x, menu_layout::kCaptionAt.y);
            break;
        default: break;
    }
}

void TForm1::ImgplusClick() {
    Mode = 1;
    DrawModeMarks();
}

void TForm1::ImgminusClick() {
    Mode = 2;
    DrawModeMarks();
}

void TForm1::ImgplayClick() {
    if (Mode == 1) {
        // Waits here, if it must, for pictures that come after the menu's.
        LoadExerciseLibraries();
        FormPlus->Show();
        // Armed after the show, so the screen's first paint comes before the tick.
        FormPlus->Timer1.SetEnabled(true);
    } else if (Mode == 2) {
        Formminus->Show();
    }
}

void TForm1::ImgexitClick() { Close(); }
