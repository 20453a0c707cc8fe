// The translations of one language, as msgfmt compiles a PO catalogue (a .mo
// file). The program carries these bytes itself, so no system library and no
// installed locale is needed on any platform.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Marks a text as one to translate where it is written, for xgettext; the
// translation is looked up where the text is shown.
constexpr const char* N_(const char* text) { return text; }

// A text with the context that tells it apart from the same English words
// elsewhere (a picture's word "Play" and the Play button's name are one entry).
struct Text {
    std::string_view context;  // empty for none
    std::string_view english;
};
constexpr Text NC_(const char* context, const char* english) { return Text{context, english}; }

class Catalogue {
public:
    // No translations: every text stays English.
    Catalogue() = default;
    // Reads the tables of a compiled catalogue, whose bytes must outlive it.
    // Throws Error for bytes that are not one.
    static Catalogue FromMo(std::span<const std::uint8_t> bytes);

    // The translation of `english`, or `english` itself when the catalogue has
    // none (an untranslated or fuzzy entry is left out by msgfmt).
    std::string_view Translate(std::string_view english) const;
    // The translation of `english` where the catalogue gives it the context
    // `context` (msgctxt), or nothing when it has none.
    std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;
    // The same for a text with a context; msgfmt keys it "context\4english".
    std::string_view Translate(const Text& text) const;

    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::string_view english;
        std::string_view translated;
    };
    // msgfmt's key: the context and the English joined by an EOT, or the English alone.
    std::optional<std::string_view> FindKey(std::string_view key) const;

    std::vector<Entry> entries_;  // sorted by english
};

}  // namespace platform
