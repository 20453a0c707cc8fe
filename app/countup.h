// Start-up and end of the program, apart from the choice of backend (main.cpp),
// so that tests can run the whole program on the headless backend.
#pragma once

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/bitmap.h"

// Creates the five windows in their order: Form1, FormPlus, Formminus, FormImage,
// FormPicture, and loads every picture. Nothing is drawn. Throws what a window's
// creation throws.
void CreateWindows(platform::Application& app);

// The same, loading only the menu's pictures: the exercise's and the rewards
// load when Play first needs them (see assets/exercise_library.h).
void CreateMenuFirst(platform::Application& app);

// The whole program: windows, loop, end, in the language applied before
// (language/applied_language.h). Returns the exit code: 0 after a normal end, 1
// when start-up failed (the failure is shown in a message box first).
int RunCountup(platform::Backend& backend);

// RunCountup with another window set in place of CreateWindows, so that a test
// can make start-up fail.
int RunApplication(platform::Backend& backend, void (*create_windows)(platform::Application&));

// The window icon, built into the program.
platform::Bitmap ProgramIcon();
