// What the command line asks of the program. The same options on every desktop
// (Linux and Windows), so a school can put them in a shortcut; the browser takes
// its language from the page's address instead. Nothing here is stored.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct Options {
    // The language the user asked for, as typed ("de", "pt_BR", "ja-JP"); empty
    // when the system's preference decides.
    std::string language;
    // Every screen fills its monitor instead of sitting in an 800 x 600 window.
    bool fullscreen = false;
    // No cue is played, so a computer without sound output shows no message
    // about it; the pictures and the pause after each digit stay the same.
    bool no_sound = false;
};

enum class OptionsAction {
    Run,      // start the program with the options
    Help,     // print HelpText() on stdout, end with 0
    Version,  // print the version on stdout, end with 0
    Misuse    // print the error and UsageLine() on stderr, end with kMisuseExitCode
};

struct ParsedOptions {
    OptionsAction action = OptionsAction::Run;
    Options options;
    // For Misuse: what was wrong, in one phrase ("unknown option '--x'").
    std::string error;
};

// The exit code of a command line the program does not understand, as shells
// and scripts expect of a misused command.
inline constexpr int kMisuseExitCode = 2;

// Reads the arguments after the program's name. Accepts "--language CODE" and
// "--language=CODE"; a later option wins over an earlier one of the same kind.
ParsedOptions ParseOptions(std::span<const std::string_view> arguments);

// One line, with no line break at the end.
std::string_view UsageLine();

// The options, one per line, ending with a line break; names the languages
// the program has when the list is not empty.
std::string HelpText(std::span<const std::string_view> languages);

// The version, as "countup 1.0".
std::string_view VersionLine();

// Something the user typed, fit to be echoed in a one-line message: cut short
// when long, with every byte that is not printable ASCII written as \xNN, so
// that no terminal or log takes it for a control sequence or a line break.
std::string Echoed(std::string_view typed);
