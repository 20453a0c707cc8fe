// Which of the program's languages a child sees: the first of the user's
// preferences that the program has words for, a region falling back to its
// language, English when none fits. The preferences come from the system (the
// environment, the desktop's list, the browser's) or from the command line.
// language/choice_cases.tsv holds the cases, shared with the browser's test.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The language of the built-in pictures and texts, which needs no catalogue.
inline constexpr std::string_view kEnglish = "en";

struct LanguageChoice {
    // One of the available codes, or kEnglish.
    std::string code;
    // The user named a language (not English) that the program lacks, so the
    // choice fell back to English; worth a word on stderr, never a box.
    bool fell_back = false;
};

// `preferences` are tags in the user's order, in any of the forms systems write
// them: "pt_BR.UTF-8", "de_DE@euro", "zh-Hans-CN", "ja", "C". `available` are the
// program's catalogues as "ll" or "ll_RR". A tag takes its exact catalogue, then
// its language's, then another region's of the same language; Chinese written
// in traditional characters never takes simplified. "C" and "POSIX" mean English.
LanguageChoice ChooseLanguage(std::span<const std::string> preferences, std::span<const std::string_view> available);

// The same for one language the user typed (`--language`, `?lang=`): English
// when the program lacks it, with fell_back set.
LanguageChoice ChooseRequestedLanguage(std::string_view requested, std::span<const std::string_view> available);

// The program's languages: English first, then one per catalogue of po/LINGUAS
// ("de", "pt_BR", "zh_CN", ...), in its order.
std::span<const std::string_view> AvailableLanguages();

// What an entry point chooses: the language typed (`--language`, `?lang=`) when
// there is one, else the first of the system's `preferences` the program has.
LanguageChoice ChooseProgramLanguage(std::string_view requested, std::span<const std::string> preferences);
