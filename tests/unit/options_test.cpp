// The command line: what each form of it asks for, and the mistakes a parent
// or a school's shortcut may make.
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and what ParseOptions must give for it. error is empty except for Misuse, and
// language and fullscreen are compared only when the action is Run.
struct CommandLineCase {
    std::vector<std::string> arguments;
    OptionsAction action;
    std::string language;
    bool fullscreen;
    std::string error;
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ReadsWhatTheUserAsked) {
    const CommandLineCase& c = GetParam();
    // ParseOptions takes views, which point into the row's strings; GetParam's row outlives the
    // call.
    const std::vector<std::string_view> arguments(c.arguments.begin(), c.arguments.end());
    const ParsedOptions parsed = ParseOptions(arguments);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.error, c.error);
    // For Help, Version and Misuse the parsed options are left unchecked, so their values there
    // are not part of the contract.
    if (c.action == OptionsAction::Run) {
        EXPECT_EQ(parsed.options.language, c.language);
        EXPECT_EQ(parsed.options.fullscreen, c.fullscreen);
    }
}

// Taken together, the rows require the following. A later --language wins, and --help anywhere
// wins over an unknown option. A value after --language that starts with '-' is an option, not a
// code, and "-h" there still asks for help. The text after "--language=" is taken as the code
// verbatim. An echoed option longer than 40 bytes keeps 40 and gains "...": the 62-byte "--" plus
// 60 x's shows as "--" plus 38 x's.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        CommandLineCase{{}, OptionsAction::Run, "", false, ""},
        CommandLineCase{{"--language", "de"}, OptionsAction::Run, "de", false, ""},
        CommandLineCase{{"--language=pt_BR", "--fullscreen"}, OptionsAction::Run, "pt_BR", true, ""},
        CommandLineCase{{"--fullscreen", "--language", "ja", "--language", "ar"}, OptionsAction::Run, "ar", true, ""},
        // A code the program lacks is still read: the choice of language, not
        // the command line, falls back and says so.
        CommandLineCase{{"--language", "xx"}, OptionsAction::Run, "xx", false, ""},
        CommandLineCase{{"--help"}, OptionsAction::Help, "", false, ""},
        CommandLineCase{{"-h"}, OptionsAction::Help, "", false, ""},
        // Help explains a mistaken line rather than refusing it.
        CommandLineCase{{"--bogus", "--help"}, OptionsAction::Help, "", false, ""},
        CommandLineCase{{"--version"}, OptionsAction::Version, "", false, ""},
        CommandLineCase{{"--bogus"}, OptionsAction::Misuse, "", false, "unknown option '--bogus'"},
        CommandLineCase{{"-f"}, OptionsAction::Misuse, "", false, "unknown option '-f'"},
        CommandLineCase{{"--languages=de"}, OptionsAction::Misuse, "", false, "unknown option '--languages=de'"},
        CommandLineCase{{"--full-screen"}, OptionsAction::Misuse, "", false, "unknown option '--full-screen'"},
        CommandLineCase{{"de"}, OptionsAction::Misuse, "", false, "unexpected argument 'de'"},
        CommandLineCase{{"--language"}, OptionsAction::Misuse, "", false, "option '--language' needs a language code"},
        CommandLineCase{{"--language="}, OptionsAction::Misuse, "", false, "option '--language' needs a language code"},
        // The next option is no code: taking it as one would drop that option.
        CommandLineCase{{"--language", "--fullscreen"},
                        OptionsAction::Misuse,
                        "",
                        false,
                        "option '--language' needs a language code"},
        CommandLineCase{{"--language", "-h"}, OptionsAction::Help, "", false, ""},
        CommandLineCase{{"--language=--fullscreen"}, OptionsAction::Run, "--fullscreen", false, ""},
        CommandLineCase{{"--no-sound", "--language", "uk"}, OptionsAction::Run, "uk", false, ""},
        // What the user typed comes back short and printable.
        CommandLineCase{{"--bad\x1b[31m\n"}, OptionsAction::Misuse, "", false, "unknown option '--bad\\x1b[31m\\x0a'"},
        CommandLineCase{{"--" + std::string(60, 'x')},
                        OptionsAction::Misuse,
                        "",
                        false,
                        "unknown option '--" + std::string(38, 'x') + "...'"}));

// The two flags are read independently on one line, and an empty line leaves no_sound false.
TEST(Options, NoSoundIsReadAndOffByDefault) {
    const std::string_view quiet[] = {"--fullscreen", "--no-sound"};
    EXPECT_TRUE(ParseOptions(quiet).options.no_sound);
    EXPECT_TRUE(ParseOptions(quiet).options.fullscreen);
    EXPECT_FALSE(ParseOptions({}).options.no_sound);
}

// Printable ASCII is kept, and every other byte, tab, NUL, DEL and each byte of UTF-8 alike,
// becomes \x with two lower-case hex digits. More than 40 bytes are cut to 40 and "..." is
// appended. Cutting before escaping bounds the result: 100 DEL bytes give 40 escapes of 4
// characters, 160 in all, plus the three dots.
TEST(Options, EchoedKeepsPrintableTextAndEscapesTheRest) {
    const struct {
        std::string typed;
        std::string shown;
    } cases[] = {
        {"pt_BR", "pt_BR"},
        {"", ""},
        {"de\tfr", "de\\x09fr"},
        {"\xd0\x97", "\\xd0\\x97"},  // UTF-8 of a Cyrillic letter: bytes, not a letter
        {std::string("a\0b", 3), "a\\x00b"},
        {std::string(40, 'q'), std::string(40, 'q')},
        {std::string(41, 'q'), std::string(40, 'q') + "..."},
        // Cut first, then escaped: never more than four times the kept length.
        {std::string(100, '\x7f'),
         [] {
             // Builds the expected 40 escapes of DEL.
             std::string s;
             for (int i = 0; i < 40; ++i) s += "\\x7f";
             return s + "...";
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(Echoed(c.typed), c.shown) << c.typed;
}

// The usage must fit on one line and name all five options.
TEST(Options, UsageIsOneLineNamingEveryOption) {
    const std::string_view usage = UsageLine();
    EXPECT_EQ(usage.find('\n'), std::string_view::npos);
    for (const char* option : {"--language", "--fullscreen", "--no-sound", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
}

// The help must name every option and every code given, each code after a space. Each line must be
// at most 79 characters before its newline, and the text must end with a newline.
TEST(Options, HelpListsEveryOptionAndTheLanguagesWithinATerminalsWidth) {
    const std::vector<std::string_view> languages = {"ar", "de", "el", "es",    "fr", "he", "hi", "it", "ja",
                                                     "ko", "nl", "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN",
                                                     "ca", "cs", "da", "fi",    "id", "nb", "ro", "vi"};
    const std::string help = HelpText(languages);
    for (const char* option : {"--language CODE", "--fullscreen", "--no-sound", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    for (const std::string_view code : languages) {
        EXPECT_NE(help.find(" " + std::string(code)), std::string::npos) << code;
    }
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        // Without a final newline, find returns npos; ASSERT ends the test here rather than
        // measuring a line out to npos.
        ASSERT_NE(end, std::string::npos) << "help must end with a line break";
        EXPECT_LE(end - start, 79U) << help.substr(start, end - start);
        start = end + 1;
    }
    // With no catalogues the Languages section is left out entirely.
    EXPECT_EQ(HelpText({}).find("Languages"), std::string::npos);
}

}  // namespace
