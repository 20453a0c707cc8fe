// The main menu: the first screen and the main window. The child picks addition
// or subtraction, Play opens that operation's window, Exit ends the program.
#pragma once

#include <cstdint>

#include "platform/form.h"
#include "platform/hot_zone.h"

class TForm1 : public platform::Form {
public:
    explicit TForm1(platform::Application& app);

    void FormCreate() override;
    void FormPaint() override;

    void ImgplusClick();
    void ImgminusClick();
    void ImgplayClick();
    void ImgexitClick();

    platform::HotZone Imgplay;
    platform::HotZone Imgexit;
    platform::HotZone Imgplus;
    platform::HotZone Imgminus;
};

extern TForm1* Form1;

// The chosen operation: 1 addition, 2 subtraction (0 until the menu is created).
extern std::int32_t Mode;

// Draws the two mode marks and the caption for the current Mode on the menu.
void DrawModeMarks();
