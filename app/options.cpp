/*
 * Turns the command-line arguments into an action with options, and builds the texts printed about
 * them. ParseOptions scans twice: once for help, then once in order. In the second scan each error
 * ends it with a Misuse result whose phrase quotes what was typed through Echoed. UsageLine,
 * HelpText and VersionLine only return text; the caller prints it.
 */
#include "app/options.h"

namespace {

constexpr std::string_view kLanguageOption = "--language";
// Longer than any language code with its region and variant; what a typo or a
// pasted paragraph brings beyond it tells nothing more.
constexpr std::size_t kEchoedLength = 40;

// Only the action and the phrase are set, so options parsed before the error are dropped.
ParsedOptions Misuse(std::string error) {
    ParsedOptions parsed;
    parsed.action = OptionsAction::Misuse;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

ParsedOptions ParseOptions(std::span<const std::string_view> arguments) {
    ParsedOptions parsed;
    // Help is asked for to learn the options, so it wins over any mistake
    // elsewhere on the line.
    for (const std::string_view argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            parsed.action = OptionsAction::Help;
            return parsed;
        }
    }
    // A --version does not stop the scan, so a later mistake still turns the whole line into
    // Misuse.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--version") {
            parsed.action = OptionsAction::Version;
        } else if (argument == "--fullscreen") {
            parsed.options.fullscreen = true;
        } else if (argument == "--no-sound") {
            parsed.options.no_sound = true;
        } else if (argument == kLanguageOption) {
            // "--language --fullscreen" lost its code: taking the next option
            // as one would silently drop that option.
            if (i + 1 == arguments.size() || arguments[i + 1].starts_with("-")) {
                return Misuse("option '--language' needs a language code");
            }
            // The pre-increment skips the code, so it is not read again as an argument.
            parsed.options.language = arguments[++i];
        } else if (argument.starts_with(kLanguageOption) && argument[kLanguageOption.size()] == '=') {
            // Keeps everything after the '=', so "--language=pt_BR" gives "pt_BR".
            parsed.options.language = argument.substr(kLanguageOption.size() + 1);
        } else if (argument.starts_with("-")) {
            return Misuse("unknown option '" + Echoed(argument) + "'");
        } else {
            return Misuse("unexpected argument '" + Echoed(argument) + "'");
        }
        // Catches an empty code from "--language=" or from an empty next argument. "--language-x"
        // never gets here, because the unknown-option branch has already returned.
        if (argument.starts_with(kLanguageOption) && parsed.options.language.empty()) {
            return Misuse("option '--language' needs a language code");
        }
    }
    return parsed;
}

std::string_view UsageLine() {
    return "Usage: countup [--language CODE] [--fullscreen] [--no-sound] [--help] [--version]";
}

std::string HelpText(std::span<const std::string_view> languages) {
    std::string text =
        "Usage: countup [OPTION]...\n"
        "An addition trainer for children of four to seven: count the pictures,\n"
        "type the numbers, and add them.\n"
        "\n"
        "  --language CODE  show the words in this language, for example de, pt_BR\n"
        "                   or ja; without it the system's language is used\n"
        "  --fullscreen     let every screen fill the whole monitor; F11 switches\n"
        "                   between full screen and a window at any time\n"
        "  --no-sound       play no sounds, for computers without speakers or\n"
        "                   headphones; the pictures show as always\n"
        "  -h, --help       show this help and end\n"
        "      --version    show the version and end\n";
    if (!languages.empty()) {
        text += "\nLanguages:";
        // Wrapped to stay inside an 80-column terminal.
        std::size_t column = 10;
        for (const std::string_view code : languages) {
            // The test counts the space before the code. With column at 75, "pt_BR" would reach
            // 81, so it goes on a new line indented by nine spaces, and the column becomes 15.
            if (column + 1 + code.size() > 78) {
                text += "\n         ";
                column = 9;
            }
            text += ' ';
            text += code;
            column += 1 + code.size();
        }
        text += '\n';
    }
    return text;
}

// COUNTUP_VERSION must be a string literal, joined to the prefix at compile time.
std::string_view VersionLine() { return "countup " COUNTUP_VERSION; }

std::string Echoed(std::string_view typed) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The cut counts bytes before escaping, so an echo can reach four times forty characters plus
    // the three dots.
    const bool cut = typed.size() > kEchoedLength;
    if (cut) typed = typed.substr(0, kEchoedLength);
    std::string out;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        // Only printable ASCII passes through unchanged; an escape byte 0x1B becomes the four
        // characters \x1b, and a tab becomes \x09.
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    if (cut) out += "...";
    return out;
}
