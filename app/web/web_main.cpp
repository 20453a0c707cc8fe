// The program's entry in the browser: the same program on the page's backend.
// The menu comes up from what is built into the program; the exercise's
// pictures, the rewards and the cues are fetched after its first frame. When the
// program ends the page says so; the browser keeps the page open.
#include <emscripten.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "app/countup.h"
#include "assets/SoundCue.h"
#include "assets/exercise_library.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"
#include "platform/embedded.h"
#include "platform/error.h"
#include "platform/message.h"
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

// The pictures the menu does not draw, by their addresses beside the page
// (written by the build from the picture catalogue).
constexpr const char* kLaterPictures[] = {
#include "later_pictures.inc"
};

std::string PathOf(const std::string& address) { return ProgramFolder(kProgramPath) + address; }

std::vector<platform::PageFile> FilesAfterFirstFrame() {
    std::vector<platform::PageFile> files;
    for (const char* address : kLaterPictures) files.push_back({address, PathOf(address)});
    // The cues are heard only in an exercise, never on the menu.
    for (const std::string& cue : {kRightCue, kWrongCue}) files.push_back({cue, PathOf(cue)});
    return files;
}

// The fetched pictures, read once and kept for the program's life, as the
// built-in ones are.
class FetchedPictures {
public:
    std::span<const platform::EmbeddedFile> Files() {
        if (!files_.empty()) return files_;
        std::string missing;
        for (const std::string& address : platform::WaitForFetchedFiles())
            if (IsPicture(address)) missing += (missing.empty() ? "" : ", ") + address;
        // The cues' files are the exercise's to report when it plays one.
        if (!missing.empty())
            throw platform::Error(platform::Message{
                "The exercise's pictures could not be loaded ({files}). Check the connection, then press Play again.",
                {{"files", missing}}});
        for (const char* address : kLaterPictures) Read(address);
        for (std::size_t i = 0; i < bytes_.size(); ++i)
            files_.push_back({names_[i], bytes_[i].data(), bytes_[i].data() + bytes_[i].size()});
        return files_;
    }

private:
    static bool IsPicture(const std::string& address) {
        for (const char* picture : kLaterPictures)
            if (address == picture) return true;
        return false;
    }

    void Read(const std::string& address) {
        std::ifstream in(PathOf(address), std::ios::binary);
        if (!in)
            throw platform::Error(
                platform::Message{"The exercise's picture {file} could not be read.", {{"file", address}}});
        bytes_.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        names_.push_back(address.substr(address.rfind('/') + 1));
    }

    std::vector<std::vector<std::uint8_t>> bytes_;
    std::vector<std::string> names_;
    std::vector<platform::EmbeddedFile> files_;
};

}  // namespace

int main() {
    int code = 1;
    {
        // The menu fills the screen, as on a desktop of its size.
        const platform::Size screen{menu_layout::kMenuWidth, menu_layout::kMenuHeight};
        // A digit button is the narrowest thing a child taps.
        const auto backend = platform::MakeWebBackend(platform::WebPage{screen, kProgramPath, layout::kDigitWidth});
        platform::FetchAfterFirstFrame(FilesAfterFirstFrame());
        FetchedPictures fetched;
        SetExercisePictureSource([&fetched] { return fetched.Files(); });
        code = RunApplication(*backend, CreateMenuFirst);
        SetExercisePictureSource(nullptr);
    }
    countup_page_ended(code);
    return code;
}
