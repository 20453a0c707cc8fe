#include "app/countup.h"

#include <exception>
#include <span>

#include "assets/Unitimage.h"
#include "assets/Unitpicture.h"
#include "assets/exercise_library.h"
#include "exercise/Unitplus.h"
#include "language/applied_language.h"
#include "menu/mainUnit.h"
#include "minus/Unitminus.h"
#include "platform/bmp_decoder.h"
#include "platform/embedded.h"

extern const platform::EmbeddedFile kIconFiles[];
extern const std::size_t kIconFilesCount;

platform::Bitmap ProgramIcon() {
    return platform::DecodeBmp(std::span<const platform::EmbeddedFile>(kIconFiles, kIconFilesCount).front().Bytes());
}

void CreateMenuFirst(platform::Application& app) {
    app.CreateForm(Form1);
    // The main window carries the task-bar entry, so it carries the icon too.
    Form1->SetIcon(ProgramIcon());
    app.CreateForm(FormPlus);
    app.CreateForm(Formminus);
    // The screens draw from the libraries only once the loop runs, so the
    // libraries may come last.
    app.CreateForm(FormImage);
    app.CreateForm(FormPicture);
}

void CreateWindows(platform::Application& app) {
    CreateMenuFirst(app);
    // A broken picture stops the program at start-up, before a child sees it.
    LoadExerciseLibraries();
}

int RunApplication(platform::Backend& backend, void (*create_windows)(platform::Application&)) {
    platform::Application app(backend);
    try {
        app.SetCatalogue(AppliedMessages());
        create_windows(app);
    } catch (const std::exception& error) {
        return app.Fail(error);
    }
    return app.Run();
}

int RunCountup(platform::Backend& backend) { return RunApplication(backend, CreateWindows); }
