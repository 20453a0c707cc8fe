// A text for a person, kept apart from its language until it is shown: an
// English pattern (the catalogues' key) with named fields such as {file}. The
// one who shows it picks the language; where the chosen language cannot be
// shown, the same message can still be given in English.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogue.h"

namespace platform {

struct Message {
    struct Field {
        std::string_view name;
        std::string value;
        // A value such as the reason a file cannot be read is itself a text to
        // translate; a path or a system's own words are not.
        bool translate = false;
    };

    std::string_view pattern;
    std::vector<Field> fields;

    // The pattern in the catalogue's language with the fields filled in.
    std::string In(const Catalogue& catalogue) const;
    std::string InEnglish() const { return In(Catalogue()); }
};

// A path as the system writes it: Windows separates folders with "\".
std::string SystemPath(std::string path);

}  // namespace platform
