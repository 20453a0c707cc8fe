// Fitting a message to a plain message box: one drawn with fonts that neither
// wrap lines nor join letters nor turn text right to left.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Whether `text` (UTF-8) holds only letters of scripts that such a box draws
// legibly: Latin, Greek and Cyrillic, with their accents and common punctuation.
// Arabic and Hebrew need joining and right-to-left order, Devanagari its
// conjuncts, and Chinese, Japanese and Korean fonts such boxes rarely have.
bool SimpleScriptsOnly(std::string_view text);

// `text` (UTF-8) with line breaks between words, so that no line holds more than
// `columns` characters. Line breaks already there stay; a word longer than a
// line is cut where the line ends.
std::string WrapText(std::string_view text, std::size_t columns);

}  // namespace platform
