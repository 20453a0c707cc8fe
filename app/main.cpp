// The program's entry: the one place that reads the command line and chooses
// the real backend.
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "app/countup.h"
#include "app/options.h"
#include "assets/sound_cue.h"
#include "language/applied_language.h"
#include "language/choice.h"
#include "platform/error.h"
#include "platform/message.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedOptions parsed = ParseOptions(arguments);
    switch (parsed.action) {
        case OptionsAction::Help: std::fputs(HelpText(AvailableLanguages()).c_str(), stdout); return 0;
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

    // The language is chosen and applied before anything can fail, so that
    // even a failed start speaks it.
    const LanguageChoice language = ChooseProgramLanguage(parsed.options.language, platform::SdlPreferredLanguages());
    if (language.fell_back) {
        std::fprintf(stderr, "countup: there are no words in the language '%s'; the program speaks English\n",
                     Echoed(parsed.options.language).c_str());
    }
    try {
        ApplyLanguage(BuiltInBundle(language.code));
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
        std::fprintf(stderr, "countup: %s\n", message.In(AppliedMessages()).c_str());
        return 1;
    }
    SetCuesHeard(!parsed.options.no_sound);
    return RunCountup(*backend);
}
