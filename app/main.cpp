// The program's entry: the one place that reads the command line and chooses
// the real backend.
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "app/countup.h"
#include "app/language_choice.h"
#include "app/message_catalogues.h"
#include "app/options.h"
#include "assets/Language.h"
#include "assets/sound_cue.h"
#include "platform/error.h"
#include "platform/message.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    switch (parsed.action) {
        case OptionsAction::Help: std::fputs(HelpText(PictureLanguages()).c_str(), stdout); return 0;
        case OptionsAction::Version:
            std::printf("%.*s\n", static_cast<int>(VersionLine().size()), VersionLine().data());
            return 0;
        case OptionsAction::Misuse:
            // One line, so that a mistyped shortcut shows the whole story in a
            // terminal or a log.
            std::fprintf(stderr, "countup: %s. %.*s\n", parsed.error.c_str(), static_cast<int>(UsageLine().size()),
                         UsageLine().data());
            return kMisuseExitCode;
        case OptionsAction::Run: break;
    }

    // The language is chosen before anything can fail, so that even a failed
    // start speaks it; nothing of the choice is kept.
    const LanguageChoice language = parsed.options.language.empty()
                                        ? ChooseLanguage(platform::SdlPreferredLanguages(), PictureLanguages())
                                        : ChooseRequestedLanguage(parsed.options.language, PictureLanguages());
    if (language.fell_back) {
        std::fprintf(stderr, "countup: there are no words in the language '%s'; the program speaks English\n",
                     Echoed(parsed.options.language).c_str());
    }
    try {
        UseLanguage(language.code);
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "countup: cannot start: %s\n", error.what());
        return 1;
    }

    std::unique_ptr<platform::Backend> backend;
    try {
        backend = platform::MakeSdlBackend(platform::ScreenOptions{parsed.options.fullscreen});
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "countup: cannot start: %s\n", error.what());
        return 1;
    }
    // Without a display SDL would run on a driver that shows nothing, and the
    // program would sit there invisible.
    if (!platform::SdlHasDisplay()) {
        // TRANSLATORS: Written in a terminal after "countup: " when countup is
        // started where no screen can be reached (a remote shell, a server).
        const platform::Message message{platform::N_("cannot show its windows: no display found"), {}};
        std::fprintf(stderr, "countup: %s\n", message.In(MessageCatalogue(language.code)).c_str());
        return 1;
    }
    SetCuesHeard(!parsed.options.no_sound);
    return RunCountup(*backend, language.code);
}
