// Writes every library picture built into the program as a PPM file, and the
// places of the screens' hot zones and panels as layout.json, so the browser
// tests find things where the program puts them and tell the pictures on the
// page by their true pixels. With a language, the pictures carry its words.
//
//   web_library_pictures <folder> [language]
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/library_file.h"
#include "exercise/layout.h"
#include "language/applied_language.h"
#include "menu/menu_layout.h"

namespace {

std::string Json(const platform::Rect& r) {
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.Width()) + ", " +
           std::to_string(r.Height()) + "]";
}

bool WriteLayout(const std::string& path) {
    std::string digits;
    for (int d = 0; d < 10; ++d) digits += (d == 0 ? "" : ", ") + Json(layout::DigitButton(d));
    std::ofstream out(path);
    out << "{\n"
        << "  \"plus\": " << Json(menu_layout::kPlus) << ",\n"
        << "  \"minus\": " << Json(menu_layout::kMinus) << ",\n"
        << "  \"play\": " << Json(menu_layout::kPlay) << ",\n"
        << "  \"exit\": " << Json(menu_layout::kExit) << ",\n"
        << "  \"close\": " << Json(layout::kClose) << ",\n"
        << "  \"digits\": [" << digits << "],\n"
        << "  \"panelsAt\": [" << layout::kPanelsAt.x << ", " << layout::kPanelsAt.y << "],\n"
        << "  \"groupLeft\": [" << layout::kGroupALeft << ", " << layout::kGroupBLeft << "],\n"
        << "  \"counterStep\": " << layout::kCounterStep << ",\n"
        << "  \"feedbackArea\": " << Json(layout::kFeedbackArea) << ",\n"
        << "  \"rewardBox\": " << Json(layout::kRewardBox) << "\n"
        << "}\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: web_library_pictures <folder> [language]\n", stderr);
        return 2;
    }
    if (argc == 3) ApplyLanguage(BuiltInBundle(argv[2]));
    if (argc == 3 && AppliedLanguage() != argv[2]) {
        std::fprintf(stderr, "web_library_pictures: no pictures in %s\n", argv[2]);
        return 2;
    }
    if (!WriteLayout(std::string(argv[1]) + "/layout.json")) {
        std::fputs("web_library_pictures: cannot write layout.json\n", stderr);
        return 1;
    }
    for (const platform::EmbeddedFile& file : LibraryFiles()) {
        const std::string name(file.name.substr(0, file.name.find('.')));
        const platform::Bitmap pixels = LoadLibraryPicture(name, platform::DrawMode::Opaque).Pixels();
        std::ofstream out(std::string(argv[1]) + "/" + name + ".ppm", std::ios::binary);
        out << "P6\n" << pixels.Width() << ' ' << pixels.Height() << "\n255\n";
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x) {
                const platform::Color c = pixels.Pixel(x, y);
                out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
            }
        if (!out) {
            std::fprintf(stderr, "web_library_pictures: cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
