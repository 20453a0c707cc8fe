#include "app/language_choice.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct Tag {
    std::string language;  // lower case, "" when the tag names no language
    std::string script;    // title case ("Hant"), often empty
    std::string region;    // upper case ("BR"), often empty
};

// Spelled without std::ranges: the browser build's C++ library has neither
// ranges::transform nor ranges::all_of.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool AllLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Codes that systems still send for languages whose code has changed since.
std::string CurrentCode(const std::string& language) {
    if (language == "iw") return "he";
    if (language == "in") return "id";
    if (language == "ji") return "yi";
    // Norwegian without a written standard reads Bokmål, as most Norwegians do.
    if (language == "no") return "nb";
    return language;
}

Tag ParseTag(std::string_view text) {
    // A locale name carries its character set and modifier after the language:
    // "de_DE.UTF-8@euro". Neither matters to pictures.
    text = text.substr(0, text.find_first_of(".@"));
    Tag tag;
    if (text == "C" || text == "POSIX") {
        tag.language = std::string(kEnglish);
        return tag;
    }
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("-_");
        parts.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllLetters(parts[0])) {
        return tag;
    }
    tag.language = CurrentCode(Lower(parts[0]));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.size() == 4 && AllLetters(part) && tag.script.empty() && tag.region.empty()) {
            tag.script = Upper(part.substr(0, 1)) + Lower(part.substr(1));
        } else if ((part.size() == 2 && AllLetters(part)) || (part.size() == 3 && AllDigits(part))) {
            tag.region = Upper(part);
            break;
        }
    }
    return tag;
}

// Chinese in traditional characters: a child there reads simplified ones poorly,
// so those regions and the script never take a simplified catalogue.
bool TraditionalChinese(const Tag& tag) {
    return tag.language == "zh" &&
           (tag.script == "Hant" ||
            (tag.script.empty() && (tag.region == "TW" || tag.region == "HK" || tag.region == "MO")));
}

std::string_view LanguageOf(std::string_view code) { return code.substr(0, code.find('_')); }

// Whether a catalogue is written in the characters the tag asks for. Only
// Chinese has two scripts among the catalogues; a catalogue named by a
// traditional region holds traditional characters, any other simplified.
bool SameScript(std::string_view code, const Tag& tag) {
    if (tag.language != "zh") {
        return true;
    }
    const bool traditional_code = code == "zh_TW" || code == "zh_HK" || code == "zh_MO" || code == "zh_Hant";
    return traditional_code == TraditionalChinese(tag);
}

// The catalogue for one tag, or "" when the program has none for it.
std::string Match(const Tag& tag, std::span<const std::string_view> available) {
    if (tag.language.empty()) {
        return "";
    }
    if (tag.language == kEnglish) {
        return std::string(kEnglish);
    }
    const std::string exact = tag.language + "_" + tag.region;
    for (const std::string_view code : available) {
        if (!tag.region.empty() && code == exact && SameScript(code, tag)) {
            return std::string(code);
        }
    }
    for (const std::string_view code : available) {
        if (code == tag.language && SameScript(code, tag)) {
            return std::string(code);
        }
    }
    // Another region's words read better to a child than English does.
    for (const std::string_view code : available) {
        if (LanguageOf(code) == tag.language && SameScript(code, tag)) {
            return std::string(code);
        }
    }
    return "";
}

}  // namespace

LanguageChoice ChooseLanguage(std::span<const std::string> preferences, std::span<const std::string_view> available) {
    for (const std::string& preference : preferences) {
        std::string code = Match(ParseTag(preference), available);
        if (!code.empty()) {
            return {std::move(code), false};
        }
    }
    return {std::string(kEnglish), false};
}

LanguageChoice ChooseRequestedLanguage(std::string_view requested, std::span<const std::string_view> available) {
    // Nothing typed names nothing to fall back from.
    if (requested.empty()) {
        return {std::string(kEnglish), false};
    }
    std::string code = Match(ParseTag(requested), available);
    if (code.empty()) {
        return {std::string(kEnglish), true};
    }
    return {std::move(code), false};
}
