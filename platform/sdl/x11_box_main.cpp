// countup-box: the program's message box on X11, drawn with the fonts the
// system has installed, so that a message and the folder names in it show in
// any script. A program of its own, so that countup itself loads no font engine:
// it starts this one only when a box is to be shown.
//
//   countup-box --can-show -- TEXT
//       exit 0 when the installed fonts draw every character of TEXT, 1 when not
//   countup-box [--parent WINDOW] [--scale NUM/DEN] [--title TITLE] -- TEXT
//       shows TEXT until the user closes it; exit 0 once closed, 3 when no box
//       could be shown
// A wrong command line exits with 2.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/x11_box_text.h"
#include "platform/sdl/x11_box_window.h"

namespace {

constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kUsage = 2;
constexpr int kNotShown = 3;

// A scale as the program writes it ("3/2"); 1 for anything else, and never so
// small or so large that the box would be of no use on a screen.
double ScaleOf(const char* text) {
    char* end = nullptr;
    const long long num = std::strtoll(text, &end, 10);
    if (end == text || *end != '/') return 1;
    const char* rest = end + 1;
    const long long den = std::strtoll(rest, &end, 10);
    if (end == rest || *end != '\0' || num <= 0 || den <= 0) return 1;
    const double scale = static_cast<double>(num) / static_cast<double>(den);
    return scale < 0.25 ? 0.25 : scale > 16 ? 16 : scale;
}

}  // namespace

int main(int argc, char** argv) {
    platform::x11::BoxRequest request;
    request.title = "countup";
    bool can_show = false;
    int at = 1;
    for (; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--") {
            ++at;
            break;
        }
        if (option == "--can-show") {
            can_show = true;
            continue;
        }
        if (at + 1 >= argc) {
            std::fprintf(stderr, "countup-box: %s needs a value\n", argv[at]);
            return kUsage;
        }
        const char* value = argv[++at];
        if (option == "--parent") {
            request.parent = std::strtoul(value, nullptr, 0);
        } else if (option == "--scale") {
            request.scale = ScaleOf(value);
        } else if (option == "--title") {
            request.title = value;
        } else {
            std::fprintf(stderr, "countup-box: unknown option %s\n", argv[at - 1]);
            return kUsage;
        }
    }
    if (at + 1 != argc) {
        std::fprintf(stderr, "countup-box: one text after --, please\n");
        return kUsage;
    }
    request.text = argv[at];
    if (can_show) return platform::x11::FontsCover(request.text) ? kYes : kNo;
    return platform::x11::ShowBox(request) == platform::x11::BoxResult::Dismissed ? kYes : kNotShown;
}
