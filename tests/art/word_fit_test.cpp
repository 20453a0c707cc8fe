// The generator's guard on translations: a word that would have to be drawn
// smaller than a child reads, a word left untranslated or a letter no font of
// the build has stops the build with a message naming the word; a catalogue
// whose words fit makes its pack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "art_files.h"

namespace art_test {
namespace {

namespace fs = std::filesystem;

// A catalogue for the made-up language "xx": every word as in English, but for
// the words given, by their English original ("" leaves one untranslated).
std::string FixtureCatalogue(const std::map<std::string, std::string>& changed) {
    std::ifstream in(std::string(COUNTUP_PO_DIR) + "/countup.pot");
    std::ostringstream out;
    std::string line, original;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.rfind("msgid ", 0) == 0) original = line.substr(7, line.size() - 8);
        if (line == "msgstr \"\"" && !header) {
            const auto it = changed.find(original);
            line = "msgstr \"" + (it == changed.end() ? original : it->second) + "\"";
        }
        if (line == "msgstr \"\"") header = false;
        out << line << '\n';
    }
    return out.str();
}

struct ArtgenRun {
    int status;
    std::string output;
};

// Compiles the catalogue as the build does, then runs the generator on it.
ArtgenRun Artgen(const fs::path& dir, const std::string& catalogue) {
    fs::create_directories(dir / "po");
    std::ofstream(dir / "po" / "LINGUAS") << "xx\n";
    std::ofstream(dir / "po" / "xx.po") << catalogue;
    const std::string po = (dir / "po").string();
    const std::string command = "\"" COUNTUP_MSGFMT "\" -o \"" + po + "/xx.mo\" \"" + po + "/xx.po\" 2>&1 && \"" +
                                ArtgenPath() + "\" --pictures \"" + (dir / "pictures").string() + "\" --sound \"" +
                                (dir / "sound").string() + "\" --icon \"" + (dir / "icon").string() +
                                "\" --languages \"" + po + "/LINGUAS\" --messages \"" + po + "\" --words \"" +
                                (dir / "words").string() + "\" 2>&1";
    ArtgenRun run{0, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = ::pclose(pipe);
    return run;
}

struct FitCase {
    const char* name;
    std::map<std::string, std::string> words;
    const char* complaint;  // nullptr: the pack is made
};

class Words : public testing::TestWithParam<FitCase> {};

TEST_P(Words, AreDrawnOnlyWhenAChildCanReadThem) {
    const FitCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("countup-words-" + std::to_string(::getpid()) + c.name);
    const ArtgenRun run = Artgen(dir, FixtureCatalogue(c.words));
    const bool packed = fs::exists(dir / "words" / "xx.pack");
    fs::remove_all(dir);
    if (!c.complaint) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(packed);
        return;
    }
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(c.complaint), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("xx.po"), std::string::npos) << "the message names the catalogue: " << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, Words,
    testing::Values(FitCase{"fitting", {{"Yes!", "Oui!"}, {"Play", "Go"}}, nullptr},
                    FitCase{"long_label", {{"Play", "Supercalifragilistic"}}, "\"Supercalifragilistic\" does not fit"},
                    FitCase{"long_praise",
                            {{"Yes!", "Absolutelywonderfullydone!"}},
                            "\"Absolutelywonderfullydone!\" does not fit reward 1"},
                    FitCase{"untranslated", {{"Level", ""}}, "\"Level\" (exercise) is not translated"},
                    FitCase{
                        "unknown_letters", {{"Exit", "\xe1\x88\xb0\xe1\x88\x8b\xe1\x88\x9d"}}, "no font of the build"}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace art_test
