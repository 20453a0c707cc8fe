/*
 * Looks up translations in a compiled message catalogue held in memory. FromMo reads the header
 * through Reader, which picks the byte order from the magic word and checks every word and string
 * against the bytes. It then stores views of each English text and its translation in entries_ and
 * sorts them, so lookups can binary-search. Every lookup ends in FindKey, with any context first
 * joined to the English by an EOT. The entries point into the caller's bytes, so those must
 * outlive the catalogue.
 */
#include "platform/catalogue.h"

#include <algorithm>
#include <string>

#include "platform/error.h"

namespace platform {

namespace {

// This is the magic word read as little-endian; when it reads as kMagicSwapped, the file is
// big-endian and every later word is read the other way round.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kCountAt = 8;
constexpr std::size_t kEnglishTableAt = 12;
constexpr std::size_t kTranslatedTableAt = 16;
constexpr char kContextSeparator = '\x04';

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        if (bytes_.size() < kHeaderBytes) throw Error("message catalogue: too short");
        const std::uint32_t magic = Word(0);
        if (magic == kMagicSwapped) {
            swapped_ = true;
        } else if (magic != kMagic) {
            throw Error("message catalogue: not a compiled catalogue");
        }
    }

    std::uint32_t Word(std::size_t at) const {
        // Written so that at + 4 cannot wrap for a huge offset taken from the file.
        if (at > bytes_.size() || bytes_.size() - at < 4) throw Error("message catalogue: a table lies outside it");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int shift = swapped_ ? (3 - i) * 8 : i * 8;
            value |= static_cast<std::uint32_t>(bytes_[at + static_cast<std::size_t>(i)]) << shift;
        }
        return value;
    }

    // The string the table entry at `at` describes: its length, then its offset.
    std::string_view String(std::size_t at) const {
        // In the .mo format the length leaves out the NUL written after each text, so the view
        // holds the text alone.
        const std::size_t length = Word(at);
        const std::size_t offset = Word(at + 4);
        if (offset > bytes_.size() || bytes_.size() - offset < length) {
            throw Error("message catalogue: a text lies outside it");
        }
        return {reinterpret_cast<const char*>(bytes_.data() + offset), length};
    }

private:
    std::span<const std::uint8_t> bytes_;
    bool swapped_ = false;
};

}  // namespace

Catalogue Catalogue::FromMo(std::span<const std::uint8_t> bytes) {
    const Reader reader(bytes);
    const std::size_t count = reader.Word(kCountAt);
    const std::size_t english_table = reader.Word(kEnglishTableAt);
    const std::size_t translated_table = reader.Word(kTranslatedTableAt);
    // Eight bytes an entry; a count beyond that cannot be real.
    if (count > bytes.size() / 8) throw Error("message catalogue: too many entries");
    Catalogue catalogue;
    catalogue.entries_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view english = reader.String(english_table + 8 * i);
        // The entry with the empty text is the catalogue's own header.
        if (english.empty()) continue;
        catalogue.entries_.push_back({english, reader.String(translated_table + 8 * i)});
    }
    // Plain std algorithms: the browser build's C++ library has no std::ranges ones.
    std::sort(catalogue.entries_.begin(), catalogue.entries_.end(),
              [](const Entry& a, const Entry& b) { return a.english < b.english; });
    return catalogue;
}

std::string_view Catalogue::Translate(std::string_view english) const { return FindKey(english).value_or(english); }

std::optional<std::string_view> Catalogue::Find(std::string_view context, std::string_view english) const {
    if (context.empty()) return FindKey(english);
    std::string key;
    key.reserve(context.size() + 1 + english.size());
    key.append(context).append(1, kContextSeparator).append(english);
    return FindKey(key);
}

std::optional<std::string_view> Catalogue::FindKey(std::string_view key) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), key,
                                        [](const Entry& entry, std::string_view k) { return entry.english < k; });
    // An empty translation counts as none, so the caller falls back to the English.
    if (found == entries_.end() || found->english != key || found->translated.empty()) return std::nullopt;
    return found->translated;
}

std::string_view Catalogue::Translate(const Text& text) const {
    if (text.context.empty()) return Translate(text.english);
    std::string key(text.context);
    key += '\4';
    key += text.english;
    const std::string_view found = Translate(key);
    // On a miss Translate returns the view of the local key, recognised here by its data pointer;
    // the English alone is returned instead of the joined key.
    return found.data() == key.data() ? text.english : found;
}

}  // namespace platform
