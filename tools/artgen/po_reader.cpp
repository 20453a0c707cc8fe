/*
 * Parses a gettext catalogue line by line into a map from (context, original) to translation. It
 * fills one Entry as keywords arrive and hands it to Finish when the next entry begins or the text
 * ends. An entry begins again only at the first comment, msgctxt or msgid after its msgstr, so
 * blank lines never close one. Continuation lines append to whichever field the last keyword
 * opened, and Unquote undoes the escapes on every string piece. Each error names the source and
 * line, as in what:41.
 */
#include "po_reader.h"

#include <sstream>
#include <stdexcept>

#include "file_io.h"

namespace artgen {
namespace {

// State of the entry being read; Finish resets it to defaults, so a flag set for one entry never
// carries into the next.
struct Entry {
    std::string context, original, translation;
    bool fuzzy = false;
    std::string ignored;          // the other plural forms: no picture word has them
    bool translated = false;      // its msgstr was read: the next keyword or comment starts another
    // Points into this same Entry, so it is valid only until Finish replaces the Entry, which also
    // sets it back to null.
    std::string* last = nullptr;  // the field a continued string adds to
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Takes one piece with a quote at each end and returns what lies between with the escapes undone;
// the four characters ", a, \, " fail, because the backslash would swallow the closing quote.
std::string Unquote(const std::string& s, const std::string& where) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        throw std::runtime_error(where + ": a string without quotes");
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i + 1 >= s.size()) throw std::runtime_error(where + ": a string ends in a backslash");
        switch (s[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: throw std::runtime_error(where + ": an unknown escape \\" + std::string(1, s[i]));
        }
    }
    return out;
}

// Keeps a finished entry and starts the next.
void Finish(Catalogue& into, Entry& e) {
    // The header entry has an empty original and is dropped here, like untranslated and fuzzy
    // ones; a later entry with the same context and original replaces an earlier one.
    if (!e.original.empty() && !e.translation.empty() && !e.fuzzy) into[{e.context, e.original}] = e.translation;
    e = Entry{};
}

}  // namespace

Catalogue ParseCatalogue(const std::string& text, const std::string& what) {
    Catalogue catalogue;
    Entry e;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Strips the carriage return of CRLF line ends, so such files parse the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = what + ":" + std::to_string(number);
        if (line.empty()) continue;
        if (line[0] == '#') {
            // A comment after a msgstr starts the next entry, so the previous one is stored before
            // any flag is read, and a fuzzy flag marks the entry that follows; obsolete "#~" lines
            // also land here and are skipped whole.
            if (e.translated) Finish(catalogue, e);
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) e.fuzzy = true;
            continue;
        }
        if (line[0] == '"') {
            if (!e.last) throw std::runtime_error(where + ": a string that continues nothing");
            *e.last += Unquote(line, where);
            continue;
        }
        // The keyword ends at the first space; the rest of the line must be exactly one quoted
        // string.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) Fail(where, "cannot read the line " + line);
        const std::string keyword = line.substr(0, space);
        const std::string value = Unquote(line.substr(space + 1), where);
        // An entry without msgctxt begins at msgid, so either keyword closes a translated entry.
        if ((keyword == "msgctxt" || keyword == "msgid") && e.translated) Finish(catalogue, e);
        if (keyword == "msgctxt") {
            e.context = value;
            e.last = &e.context;
        } else if (keyword == "msgid") {
            e.original = value;
            e.last = &e.original;
        } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
            e.translation = value;
            e.translated = true;
            e.last = &e.translation;
        } else if (keyword == "msgid_plural" || keyword.rfind("msgstr[", 0) == 0) {
            e.last = &e.ignored;
        } else {
            Fail(where, "unknown keyword " + keyword);
        }
    }
    // Stores the last entry, which no following keyword closes.
    Finish(catalogue, e);
    return catalogue;
}

Catalogue ReadCatalogue(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    return ParseCatalogue(std::string(bytes.begin(), bytes.end()), path);
}

}  // namespace artgen
