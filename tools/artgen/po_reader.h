// Reads a gettext catalogue (.po) as far as the generator needs it: the
// translation of each context and original, with the catalogue's escapes undone.
// Entries marked fuzzy, left empty or commented out are not translations yet.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace artgen {

// (context, original) -> translation
using Catalogue = std::map<std::pair<std::string, std::string>, std::string>;

// Throws std::runtime_error naming the file and line on anything it cannot read.
Catalogue ReadCatalogue(const std::string& path);
Catalogue ParseCatalogue(const std::string& text, const std::string& what);

}  // namespace artgen
