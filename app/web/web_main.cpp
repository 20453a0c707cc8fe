// The program's entry in the browser: the same program on the page's backend.
// The language is chosen as on the desktop, from the address's ?lang= (as
// --language) or the browser's languages; only its files are fetched: its
// messages and the words of the menu's pictures before the menu, the words of
// the others with those pictures. The menu comes up from what is built into the
// program and those words; the exercise's pictures, the rewards, their words
// and the cues are fetched after its first frame. When the program ends the
// page says so; the browser keeps the page open.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/countup.h"
#include "app/language_choice.h"
#include "app/web/fetched_catalogue.h"
#include "assets/Language.h"
#include "assets/sound_cue.h"
#include "assets/exercise_library.h"
#include "exercise/layout.h"
#include "menu/menu_layout.h"
#include "platform/catalogue.h"
#include "platform/embedded.h"
#include "platform/error.h"
#include "platform/message.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, countup_page_ended, (int code), {
  countupPage.ended(code === 0 ? null : countupPage.said("countup could not start. Reload the page to try again."));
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

// The whole of a file the page fetched into the program's files, or nothing when
// it is not there. Read with the C library rather than a file stream: streams
// bring the C++ library's locales, a tenth of the code a browser fetches
// before the menu.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

// The words of the pictures the menu does not draw, in another language than
// English: they come with those pictures, so that a child waits before the menu
// only for the menu's words.
std::string LaterWordsOf(const std::string& language) { return "words/" + language + ".later.pack"; }

std::vector<platform::PageFile> FilesAfterFirstFrame(const std::string& language) {
    std::vector<platform::PageFile> files;
    for (const char* address : kLaterPictures) files.push_back({address, PathOf(address)});
    if (language != kEnglish) files.push_back({LaterWordsOf(language), PathOf(LaterWordsOf(language))});
    // The cues are heard only in an exercise, never on the menu.
    for (const std::string& cue : {kRightCue, kWrongCue}) files.push_back({cue, PathOf(cue)});
    return files;
}

// The fetched pictures, read once and kept for the program's life, as the
// built-in ones are, with their words in the page's language.
class FetchedPictures {
public:
    explicit FetchedPictures(std::string language) : language_(std::move(language)) {}

    std::span<const platform::EmbeddedFile> Files() {
        if (!files_.empty()) return files_;
        std::string missing;
        // Without their words the pictures would mix English into the page's
        // language: as missing as the pictures themselves.
        for (const std::string& address : platform::WaitForFetchedFiles())
            if (IsPicture(address) || address == LaterWordsOf(language_))
                missing += (missing.empty() ? "" : ", ") + address;
        // The cues' files are the exercise's to report when it plays one.
        if (!missing.empty()) {
            const char* text = platform::N_(
                // TRANSLATORS: shown in the page when Play finds some of the exercise's
                // pictures missing; {files} is their list, as the page addresses them.
                "The exercise's pictures could not be loaded ({files}). Check the connection, then press Play again.");
            throw platform::Error(platform::Message{text, {{"files", missing}}});
        }
        if (language_ != kEnglish && !words_added_) {
            words_ = ReadWhole(PathOf(LaterWordsOf(language_))).value_or(std::vector<std::uint8_t>{});
            AddLanguagePack(words_);
            words_added_ = true;
        }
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
        std::optional<std::vector<std::uint8_t>> bytes = ReadWhole(PathOf(address));
        if (!bytes)
            // TRANSLATORS: {file} is the picture's address in the page.
            throw platform::Error(platform::Message{platform::N_("The exercise's picture {file} could not be read."),
                                                    {{"file", address}}});
        bytes_.push_back(std::move(*bytes));
        names_.push_back(address.substr(address.rfind('/') + 1));
    }

    std::string language_;
    std::vector<std::uint8_t> words_;
    bool words_added_ = false;
    std::vector<std::vector<std::uint8_t>> bytes_;
    std::vector<std::string> names_;
    std::vector<platform::EmbeddedFile> files_;
};

LanguageChoice ChoosePageLanguage() {
    const std::string requested = platform::RequestedLanguage();
    if (!requested.empty()) return ChooseRequestedLanguage(requested, PictureLanguages());
    return ChooseLanguage(platform::PreferredLanguages(), PictureLanguages());
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    return ReadWhole(path).value_or(std::vector<std::uint8_t>{});
}

// Fetches the words and messages of `code` and makes the program use them.
// Without them the page speaks English: a child still plays, and a page in a
// half-fetched language would mix two. Returns the language spoken.
std::string UseLanguageOfPage(const std::string& code) {
    if (code == kEnglish) return code;
    const std::string words = "words/" + code + ".pack";
    const std::string messages = "messages/" + code + ".mo";
    if (!platform::FetchBeforeFirstFrame({{words, PathOf(words)}, {messages, PathOf(messages)}}).empty())
        return std::string(kEnglish);
    // Kept for the program's life: the pictures decode from these bytes.
    static const std::vector<std::uint8_t> pack = ReadAll(PathOf(words));
    try {
        if (!UseLanguagePack(code, pack)) return std::string(kEnglish);
        UseFetchedCatalogue(code, ReadAll(PathOf(messages)));
    } catch (const platform::Error&) {
        UseLanguagePack(kEnglish, {});
        return std::string(kEnglish);
    }
    return code;
}

}  // namespace

int main() {
    int code = 1;
    {
        const std::string language = UseLanguageOfPage(ChoosePageLanguage().code);
        platform::SetPageLanguage(language);
        // The menu fills the screen, as on a desktop of its size.
        const platform::Size screen{menu_layout::kMenuWidth, menu_layout::kMenuHeight};
        // A digit button is the narrowest thing a child taps.
        const auto backend = platform::MakeWebBackend(platform::WebPage{screen, kProgramPath, layout::kDigitWidth});
        platform::FetchAfterFirstFrame(FilesAfterFirstFrame(language));
        FetchedPictures fetched(language);
        SetExercisePictureSource([&fetched] { return fetched.Files(); });
        code = RunApplication(*backend, CreateMenuFirst, language);
        SetExercisePictureSource(nullptr);
    }
    countup_page_ended(code);
    return code;
}
