// Two runs of the generator write the same bytes, and they are the bytes the
// build embeds: nothing depends on the time, the machine's fonts set-up or chance.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>

#include "art_files.h"

namespace art_test {
namespace {

namespace fs = std::filesystem;

// Maps each regular file's path, relative to root, to its bytes and skips directories; because
// std::map sorts its keys, two runs compare name by name whatever order the directory walk gives.
std::map<std::string, std::vector<std::uint8_t>> FilesUnder(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (f.is_regular_file()) files[fs::relative(f.path(), root).string()] = ReadBytes(f.path().string());
    }
    return files;
}

// Clears the target folder first so that files left by an earlier run cannot pass as output of
// this one. Every path is quoted, and the generator's standard output is thrown away. A nonzero
// exit is recorded as a failure, but the folder is still returned for the checks that follow.
fs::path RunArtgen(const fs::path& into) {
    fs::remove_all(into);
    const std::string command = "\"" + ArtgenPath() + "\" --pictures \"" + (into / "pictures").string() +
                                "\" --sound \"" + (into / "sound").string() + "\" --icon \"" +
                                (into / "icon").string() + "\" > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return into;
}

TEST(Generator, TwoRunsWriteIdenticalBytesAndMatchTheBuild) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's scratch folders.
    const fs::path scratch = fs::temp_directory_path() / ("countup-art-" + std::to_string(::getpid()));
    const auto first = FilesUnder(RunArtgen(scratch / "first"));
    const auto second = FilesUnder(RunArtgen(scratch / "second"));
    fs::remove_all(scratch);
    constexpr int kIconSizes[] = {COUNTUP_ICON_SIZES};
    // Expects a fixed 44 plus the two sounds, one PNG per icon size and one more file; with three
    // icon sizes that comes to 50.
    EXPECT_EQ(first.size(), 44u + 2u + std::size(kIconSizes) + 1u);
    for (const auto& [name, bytes] : first) {
        // ASSERT rather than EXPECT, because second.at on the next line would throw for a name the
        // second run did not write.
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs between two runs";
    }
    for (const auto& [name, bytes] : first) {
        // Pictures and sounds are found in the build's folders by file name alone. Any other name
        // keeps its path below "icon", so "icon/hicolor/16x16/apps/countup.png" becomes
        // IconDir()/hicolor/16x16/apps/countup.png.
        const fs::path built = name.starts_with("pictures/") ? fs::path(PicturesDir()) / fs::path(name).filename()
                               : name.starts_with("sound/")
                                   ? fs::path(SoundDir()) / fs::path(name).filename()
                                   : fs::path(IconDir()) / fs::path(name).lexically_relative("icon");
        EXPECT_TRUE(bytes == ReadBytes(built.string())) << name << " differs from the build's copy";
    }
}

}  // namespace
}  // namespace art_test
