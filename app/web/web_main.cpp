// The program's entry in the browser: the same program on the page's backend.
// When it ends the page says so; the browser keeps the page open.
#include <emscripten.h>

#include <string>
#include <vector>

#include "app/countup.h"
#include "assets/SoundCue.h"
#include "menu/menu_layout.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, countup_page_ended, (int code), {
  countupPage.ended(code === 0 ? null : "It could not start. Reload the page to try again.");
});
// clang-format on

namespace {

// The program "lives" at the root of the page's file system, so its files have
// the same names there as beside the page.
constexpr const char* kProgramPath = "/countup";

// The cues are heard only in an exercise, never on the menu, so they need not
// hold up its first frame.
std::vector<platform::PageFile> FilesAfterFirstFrame() {
    const std::string folder = ProgramFolder(kProgramPath);
    return {{kRightCue, folder + kRightCue}, {kWrongCue, folder + kWrongCue}};
}

}  // namespace

int main() {
    int code = 1;
    {
        // The menu fills the screen, as on a desktop of its size.
        const platform::Size screen{menu_layout::kMenuWidth, menu_layout::kMenuHeight};
        const auto backend = platform::MakeWebBackend(platform::WebPage{screen, kProgramPath});
        platform::FetchAfterFirstFrame(FilesAfterFirstFrame());
        code = RunCountup(*backend);
    }
    countup_page_ended(code);
    return code;
}
