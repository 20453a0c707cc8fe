#include "platform/sdl/x11_painter.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform::x11 {

namespace {

// One colour channel of a visual's pixel: where it sits and how wide it is.
struct Channel {
    int shift = 0;
    int bits = 0;

    static Channel Of(unsigned long mask) {
        if (mask == 0) return {};
        return Channel{std::countr_zero(mask), std::popcount(mask)};
    }
    // An 8-bit value at this channel's width: cut down, or widened by repeating
    // its top bits, so that white stays white and black black.
    unsigned long Place(std::uint8_t value) const {
        unsigned long v = value;
        if (bits < 8) {
            v >>= 8 - bits;
        } else {
            for (int have = 8; have < bits; have += 8)
                v = (v << std::min(8, bits - have)) | (value >> (8 - std::min(8, bits - have)));
        }
        return v << shift;
    }
};

// The 4 x 4 ordered-dither thresholds, 0 to 15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int kLevels = 6;

// A cube level for one 8-bit value at one screen point.
int Level(std::uint8_t value, int threshold) {
    return std::min(kLevels - 1, (value * (kLevels - 1) * 16 + threshold * 255) / (255 * 16));
}

// The cube's cells run red slowest and blue fastest.
std::size_t CubeIndex(int r, int g, int b) {
    const auto levels = static_cast<std::size_t>(kLevels);
    return (static_cast<std::size_t>(r) * levels + static_cast<std::size_t>(g)) * levels + static_cast<std::size_t>(b);
}

class XPainter final : public Painter {
public:
    XPainter(Display* display, Window window, const XVisualInfo& visual, Colormap colormap)
        : display_(display), window_(window), visual_(visual) {
        gc_ = XCreateGC(display_, window_, 0, nullptr);
        if (visual.c_class == TrueColor || visual.c_class == DirectColor) {
            red_ = Channel::Of(visual.red_mask);
            green_ = Channel::Of(visual.green_mask);
            blue_ = Channel::Of(visual.blue_mask);
        } else {
            BuildCube(colormap);
        }
    }
    ~XPainter() override { XFreeGC(display_, gc_); }
    XPainter(const XPainter&) = delete;
    XPainter& operator=(const XPainter&) = delete;

    void Put(const Bitmap& pixels, const Rect& area) override {
        const Rect r = area.Intersect(pixels.Bounds());
        if (r.Empty()) return;
        if (SameLayout()) {
            PutAsTheyAre(pixels, r);
            return;
        }
        XImage* image =
            XCreateImage(display_, visual_.visual, static_cast<unsigned>(visual_.depth), ZPixmap, 0, nullptr,
                         static_cast<unsigned>(r.Width()), static_cast<unsigned>(r.Height()), 32, 0);
        if (image == nullptr) throw Error("Cannot draw on the window: no image of its colour format");
        std::vector<char> data(static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(r.Height()));
        image->data = data.data();
        for (int y = r.top; y < r.bottom; ++y) {
            const std::uint32_t* row = pixels.Row(y);
            for (int x = r.left; x < r.right; ++x)
                XPutPixel(image, x - r.left, y - r.top, PixelOf(Color::FromWord(row[x]), x, y));
        }
        XPutImage(display_, window_, gc_, image, 0, 0, r.left, r.top, static_cast<unsigned>(r.Width()),
                  static_cast<unsigned>(r.Height()));
        image->data = nullptr;
        XDestroyImage(image);
        XFlush(display_);
    }

    void Fill(const Rect& area, Color color) override {
        if (area.Empty()) return;
        // A plain fill has no neighbours to dither against; the nearest cube colour does.
        XSetForeground(display_, gc_, PixelOf(color, 0, 0));
        XFillRectangle(display_, window_, gc_, area.left, area.top, static_cast<unsigned>(area.Width()),
                       static_cast<unsigned>(area.Height()));
        XFlush(display_);
    }

private:
    // A 24-bit screen whose pixels are 32-bit words with red, green and blue in
    // the bitmap's own places takes the bitmap's rows as they stand.
    bool SameLayout() const {
        return cube_.empty() && visual_.depth == 24 && red_.shift == 16 && red_.bits == 8 && green_.shift == 8 &&
               green_.bits == 8 && blue_.shift == 0 && blue_.bits == 8;
    }

    void PutAsTheyAre(const Bitmap& pixels, const Rect& r) {
        // An image over the whole bitmap, in this machine's byte order (Xlib
        // swaps for a server of the other order); only `r` of it is sent.
        XImage* image =
            XCreateImage(display_, visual_.visual, 24, ZPixmap, 0, nullptr, static_cast<unsigned>(pixels.Width()),
                         static_cast<unsigned>(pixels.Height()), 32, pixels.Width() * 4);
        if (image == nullptr || image->bits_per_pixel != 32) {
            if (image != nullptr) XDestroyImage(image);
            throw Error("Cannot draw on the window: no image of its colour format");
        }
        image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        // Xlib only reads the pixels; the cast is what its structure asks for.
        image->data = const_cast<char*>(reinterpret_cast<const char*>(pixels.Row(0)));
        XPutImage(display_, window_, gc_, image, r.left, r.top, r.left, r.top, static_cast<unsigned>(r.Width()),
                  static_cast<unsigned>(r.Height()));
        image->data = nullptr;
        XDestroyImage(image);
        XFlush(display_);
    }

    unsigned long PixelOf(Color c, int x, int y) const {
        if (cube_.empty()) return red_.Place(c.r) | green_.Place(c.g) | blue_.Place(c.b);
        const int t = kBayer[y & 3][x & 3];
        return cube_[CubeIndex(Level(c.r, t), Level(c.g, t), Level(c.b, t))];
    }

    // Every cube colour gets a cell of the colour map, or where the map is full
    // (other programs took it), the nearest colour it holds.
    void BuildCube(Colormap colormap) {
        std::vector<XColor> held;
        cube_.resize(kLevels * kLevels * kLevels);
        for (int r = 0; r < kLevels; ++r)
            for (int g = 0; g < kLevels; ++g)
                for (int b = 0; b < kLevels; ++b) {
                    XColor want{};
                    want.red = static_cast<unsigned short>(r * 65535 / (kLevels - 1));
                    want.green = static_cast<unsigned short>(g * 65535 / (kLevels - 1));
                    want.blue = static_cast<unsigned short>(b * 65535 / (kLevels - 1));
                    want.flags = DoRed | DoGreen | DoBlue;
                    const auto index = CubeIndex(r, g, b);
                    if (XAllocColor(display_, colormap, &want) != 0) {
                        cube_[index] = want.pixel;
                        continue;
                    }
                    if (held.empty()) held = Cells(colormap);
                    cube_[index] = Nearest(held, want);
                }
    }

    std::vector<XColor> Cells(Colormap colormap) const {
        std::vector<XColor> cells(static_cast<std::size_t>(std::max(visual_.colormap_size, 1)));
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i].pixel = i;
        XQueryColors(display_, colormap, cells.data(), static_cast<int>(cells.size()));
        return cells;
    }

    static unsigned long Nearest(const std::vector<XColor>& cells, const XColor& want) {
        unsigned long best = 0;
        double best_distance = -1;
        for (const XColor& c : cells) {
            const double dr = double(c.red) - want.red, dg = double(c.green) - want.green,
                         db = double(c.blue) - want.blue;
            const double d = dr * dr + dg * dg + db * db;
            if (best_distance < 0 || d < best_distance) {
                best_distance = d;
                best = c.pixel;
            }
        }
        return best;
    }

    Display* display_;
    Window window_;
    XVisualInfo visual_;
    GC gc_;
    Channel red_, green_, blue_;
    std::vector<unsigned long> cube_;
};

}  // namespace

std::unique_ptr<Painter> Painter::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw Error(std::string("Cannot draw on the window: ") + SDL_GetError());
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, xwindow, &attributes) == 0)
        throw Error("Cannot draw on the window: the X server does not describe it");
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    if (found == nullptr || count < 1)
        throw Error("Cannot draw on the window: the X server does not describe its colours");
    const XVisualInfo visual = found[0];
    XFree(found);

    const bool masks = visual.c_class == TrueColor || visual.c_class == DirectColor;
    const bool mapped = visual.c_class == PseudoColor || visual.c_class == StaticColor || visual.c_class == GrayScale ||
                        visual.c_class == StaticGray;
    if ((masks && (visual.red_mask == 0 || visual.green_mask == 0 || visual.blue_mask == 0)) || (!masks && !mapped) ||
        (mapped && visual.colormap_size < 2)) {
        throw Error("Cannot draw on the window: the screen's colour format (depth " + std::to_string(visual.depth) +
                    ") is not one this program can draw on");
    }
    Colormap colormap = attributes.colormap;
    if (mapped && attributes.visual == DefaultVisual(display, visual.screen)) {
        // SDL gave the window a colour map of its own, which the X server shows
        // only when a window manager installs it; the screen's own map is always shown.
        colormap = DefaultColormap(display, visual.screen);
        XSetWindowColormap(display, xwindow, colormap);
    }
    return std::make_unique<XPainter>(display, xwindow, visual, colormap);
}

}  // namespace platform::x11
