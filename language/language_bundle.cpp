/*
 * Builds bundles from fetched bytes. Each buffer is first moved into a static deque and then
 * parsed, so the catalogue and the patches can point into it. A parse error is rethrown with the
 * language's code.
 */
#include "language/language_bundle.h"

#include <deque>
#include <utility>

#include "platform/error.h"

namespace {

// A deque never moves what it holds, so spans into earlier files stay valid.
std::span<const std::uint8_t> Keep(std::vector<std::uint8_t> bytes) {
    // Kept buffers are never freed, and every call adds one.
    static std::deque<std::vector<std::uint8_t>> kept;
    return kept.emplace_back(std::move(bytes));
}

platform::Error Damaged(std::string_view code, const char* what, const std::exception& e) {
    return platform::Error(std::string(what) + " in " + std::string(code) + ": " + e.what());
}

}  // namespace

std::vector<WordPatch> KeptWordPatches(std::string_view code, std::vector<std::uint8_t> pack) {
    try {
        return ReadWordPack(Keep(std::move(pack)));
    } catch (const platform::Error& e) {
        throw Damaged(code, "the pictures' words", e);
    }
}

LanguageBundle FetchedBundle(std::string_view code, std::vector<std::uint8_t> catalogue,
                             std::vector<std::uint8_t> words) {
    LanguageBundle bundle;
    bundle.code = std::string(code);
    try {
        // The catalogue's bytes are kept, as the picture words' are.
        bundle.messages = platform::Catalogue::FromMo(Keep(std::move(catalogue)));
    } catch (const platform::Error& e) {
        throw Damaged(code, "the messages", e);
    }
    // KeptWordPatches already names the language on failure, so this call is not wrapped again.
    bundle.picture_words = KeptWordPatches(code, std::move(words));
    return bundle;
}
