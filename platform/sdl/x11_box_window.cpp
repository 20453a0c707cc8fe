#include "platform/sdl/x11_box_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sdl/x11_box_text.h"

namespace platform::x11 {

namespace {

// Sizes at a scale of 1, in pixels. About sixty letters to a line: a line the
// eye follows without losing its place, and a box that fits the smallest screen.
constexpr double kTextSize = 15;
constexpr int kTextWidth = 440;
constexpr int kMinInnerWidth = 240;
constexpr int kMargin = 20;
constexpr int kGap = 18;  // between the text and the button
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 34;
constexpr double kButtonRadius = 5;
constexpr double kButtonRing = 2;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kBackground{0.96, 0.96, 0.95};
constexpr Rgb kInk{0.10, 0.10, 0.12};
// Without a window manager's frame, an edge keeps the box apart from the screen beneath.
constexpr Rgb kEdge{0.55, 0.55, 0.58};
constexpr Rgb kButtonFace{1.0, 1.0, 1.0};
constexpr Rgb kButtonPressed{0.80, 0.86, 0.96};
// The ring says the button is the one Enter presses.
constexpr Rgb kButtonRingColour{0.16, 0.40, 0.80};

// A parent that went away meanwhile, or a window manager's refusal, costs the
// box its placement, never the message.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

std::optional<Area> PlaceOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (window == 0 || XGetWindowAttributes(display, window, &attributes) == 0) return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child)) return std::nullopt;
    return Area{x, y, attributes.width, attributes.height};
}

void SetAtoms(Display* display, Window window, const char* property, std::initializer_list<const char*> values) {
    Atom atoms[4];
    int count = 0;
    for (const char* value : values) atoms[count++] = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms), count);
}

void SetColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

class Box {
public:
    Box(Display* display, const BoxRequest& request) : display_(display), scale_(request.scale) {
        fonts_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(fonts_, options);
        cairo_font_options_destroy(options);

        const int screen = DefaultScreen(display_);
        const int screen_width = DisplayWidth(display_, screen);
        const int screen_height = DisplayHeight(display_, screen);
        const int margin = Px(kMargin);
        // On a screen narrower than the box would be, the lines get shorter.
        const int text_width = std::max(std::min(Px(kTextWidth), screen_width - 4 * margin), Px(kMinInnerWidth) / 2);
        text_ = BoxLayout(fonts_, request.text, kTextSize * scale_, text_width);
        PangoRectangle used{};
        pango_layout_get_pixel_extents(text_, nullptr, &used);
        // The lines take the box's whole inner width, so that each paragraph
        // lines up on the side its direction starts from.
        inner_width_ = std::max(used.width, std::min(Px(kMinInnerWidth), text_width));
        pango_layout_set_width(text_, inner_width_ * PANGO_SCALE);
        pango_layout_get_pixel_extents(text_, nullptr, &used);
        label_ = BoxLayout(fonts_, "OK", kTextSize * scale_, Px(kButtonWidth));
        pango_layout_set_alignment(label_, PANGO_ALIGN_CENTER);

        width_ = inner_width_ + 2 * margin;
        height_ = margin + used.height + Px(kGap) + Px(kButtonHeight) + margin;
        text_top_ = margin - used.y;
        button_ = Area{(width_ - Px(kButtonWidth)) / 2, height_ - margin - Px(kButtonHeight), Px(kButtonWidth),
                       Px(kButtonHeight)};

        const Window root = RootWindow(display_, screen);
        const Area over = PlaceOf(display_, request.parent).value_or(Area{0, 0, screen_width, screen_height});
        const int x = std::clamp(over.x + (over.width - width_) / 2, 0, std::max(screen_width - width_, 0));
        const int y = std::clamp(over.y + (over.height - height_) / 2, 0, std::max(screen_height - height_, 0));
        window_ =
            XCreateSimpleWindow(display_, root, x, y, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 0,
                                BlackPixel(display_, screen), WhitePixel(display_, screen));
        XSelectInput(
            display_, window_,
            ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
        Describe(request, x, y);
        surface_ = cairo_xlib_surface_create(display_, window_, DefaultVisual(display_, screen), width_, height_);
    }

    ~Box() {
        cairo_surface_destroy(surface_);
        XDestroyWindow(display_, window_);
        g_object_unref(label_);
        g_object_unref(text_);
        g_object_unref(fonts_);
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    void Run() {
        XMapRaised(display_, window_);
        for (;;) {
            XEvent event{};
            XNextEvent(display_, &event);
            switch (event.type) {
                case UnmapNotify:
                    // Hidden away, the box would leave the program waiting for
                    // an answer nobody can give: it comes straight back.
                    XMapRaised(display_, window_);
                    break;
                case MapNotify:
                    // Without a window manager nothing else gives the box the
                    // keyboard, and Enter would go to the window beneath.
                    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
                    break;
                case Expose:
                    if (event.xexpose.count == 0) Draw();
                    break;
                case KeyPress:
                    if (Answers(event.xkey)) key_down_ = event.xkey.keycode;
                    break;
                case KeyRelease:
                    // Closed on the release, so that it does not reach the
                    // program's window once the box has gone.
                    if (key_down_ != 0 && event.xkey.keycode == key_down_) return;
                    break;
                case ButtonPress:
                    if (event.xbutton.button == Button1 && button_.Contains(event.xbutton.x, event.xbutton.y)) {
                        pressed_ = true;
                        Draw();
                    }
                    break;
                case ButtonRelease:
                    if (event.xbutton.button != Button1 || !pressed_) break;
                    if (button_.Contains(event.xbutton.x, event.xbutton.y)) return;
                    pressed_ = false;  // slid off the button: no answer
                    Draw();
                    break;
                case ClientMessage:
                    if (static_cast<Atom>(event.xclient.data.l[0]) == delete_window_) return;
                    break;
                default: break;
            }
        }
    }

private:
    int Px(double logical) const { return static_cast<int>(std::lround(logical * scale_)); }

    bool Answers(XKeyEvent& key) {
        const KeySym sym = XLookupKeysym(&key, 0);
        return sym == XK_Return || sym == XK_KP_Enter || sym == XK_space || sym == XK_Escape;
    }

    // What the window manager and the parent's program need to know of the box:
    // whose it is, that it is a dialog that holds its parent, and where it goes.
    void Describe(const BoxRequest& request, int x, int y) {
        XStoreName(display_, window_, request.title.c_str());
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_NAME", False),
                        XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(request.title.data()),
                        static_cast<int>(request.title.size()));
        XClassHint names{};
        char name[] = "countup-box";
        char kind[] = "Countup-box";
        names.res_name = name;
        names.res_class = kind;
        XSetClassHint(display_, window_, &names);
        if (request.parent != 0) XSetTransientForHint(display_, window_, request.parent);
        SetAtoms(display_, window_, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
        // The program's windows stay on top of others; its box must stay on top of them.
        SetAtoms(display_, window_, "_NET_WM_STATE", {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_ABOVE"});
        // Moving and closing are all a box needs; minimized, it would leave the
        // program waiting behind it with nothing on the screen to answer.
        constexpr long kFunctionsAndDecorations = 1 | 2;
        constexpr long kMoveAndClose = 4 | 32;
        constexpr long kBorderTitleAndMenu = 2 | 8 | 16;
        const long motif[5] = {kFunctionsAndDecorations, kMoveAndClose, kBorderTitleAndMenu, 0, 0};
        const Atom motif_hints = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
        XChangeProperty(display_, window_, motif_hints, motif_hints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motif), 5);
        delete_window_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display_, window_, &delete_window_, 1);

        XSizeHints* size = XAllocSizeHints();
        size->flags = PPosition | PMinSize | PMaxSize;
        size->x = x;
        size->y = y;
        size->min_width = size->max_width = width_;
        size->min_height = size->max_height = height_;
        XSetWMNormalHints(display_, window_, size);
        XFree(size);
        XWMHints* hints = XAllocWMHints();
        hints->flags = InputHint | StateHint;
        hints->input = True;
        hints->initial_state = NormalState;
        XSetWMHints(display_, window_, hints);
        XFree(hints);
    }

    void Draw() {
        cairo_t* cr = cairo_create(surface_);
        cairo_push_group(cr);
        SetColour(cr, kBackground);
        cairo_paint(cr);
        SetColour(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, width_ - 1, height_ - 1);
        cairo_stroke(cr);

        SetColour(cr, kInk);
        cairo_move_to(cr, Px(kMargin), text_top_);
        pango_cairo_update_layout(cr, text_);
        pango_cairo_show_layout(cr, text_);

        const double ring = kButtonRing * scale_;
        RoundedRectangle(cr, button_.x + ring / 2, button_.y + ring / 2, button_.width - ring, button_.height - ring,
                         kButtonRadius * scale_);
        SetColour(cr, pressed_ ? kButtonPressed : kButtonFace);
        cairo_fill_preserve(cr);
        SetColour(cr, kButtonRingColour);
        cairo_set_line_width(cr, ring);
        cairo_stroke(cr);
        PangoRectangle label{};
        pango_layout_get_pixel_extents(label_, nullptr, &label);
        SetColour(cr, kInk);
        cairo_move_to(cr, button_.x + (button_.width - label.width) / 2.0 - label.x,
                      button_.y + (button_.height - label.height) / 2.0 - label.y);
        pango_cairo_update_layout(cr, label_);
        pango_cairo_show_layout(cr, label_);

        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
        XFlush(display_);
    }

    Display* display_;
    double scale_;
    PangoContext* fonts_ = nullptr;
    PangoLayout* text_ = nullptr;
    PangoLayout* label_ = nullptr;
    int inner_width_ = 0;
    int width_ = 0;
    int height_ = 0;
    int text_top_ = 0;
    Area button_;
    Window window_ = 0;
    Atom delete_window_ = 0;
    cairo_surface_t* surface_ = nullptr;
    unsigned key_down_ = 0;
    bool pressed_ = false;
};

}  // namespace

BoxResult ShowBox(const BoxRequest& request) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return BoxResult::NotShown;
    XSetErrorHandler(IgnoreXError);
    {
        Box box(display, request);
        box.Run();
    }
    XCloseDisplay(display);
    return BoxResult::Dismissed;
}

}  // namespace platform::x11
