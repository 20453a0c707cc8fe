#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/scale.h"
#include "platform/scaled_view.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_system.h"

namespace platform {

namespace {

std::string SdlReason(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// SDL's video for as long as it lives. SDL keeps its state per process, so one
// at a time; being a member that is made first, it is also undone when anything
// later in the backend's start-up throws.
class SdlSession {
public:
    SdlSession() {
        if (alive_) throw Error("SDL backend: only one may exist at a time");
        // Without this the first SDL_GetWindowSurface re-creates the window, which a
        // window manager then places off-centre and without the focus.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The sentinel made a drain miss an expose that came during a long handler.
        SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
        // Closing a window is the layer's decision; only the session's end is a quit.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // The click that activates a window is a click like any other; SDL would
        // drop it when the window manager's focus change comes just before it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        window_system::BeforeVideo();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(SdlReason("Cannot start SDL"));
        window_system::AfterVideo();
        alive_ = true;
    }
    ~SdlSession() {
        SDL_Quit();
        alive_ = false;
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    static inline bool alive_ = false;
};

struct CursorFree {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using CursorOwner = std::unique_ptr<SDL_Cursor, CursorFree>;

struct NativeWindow {
    SDL_Window* sdl = nullptr;
    WindowOptions options;
    bool shown_once = false;
    // The frame around the client area, known once a window manager has framed it.
    int border_left = 0;
    int border_top = 0;
    int border_right = 0;
    int border_bottom = 0;
    window_system::WindowPainter painter;
    // How the window's logical pixels are shown: one to one until it is laid
    // out at a scale or full screen.
    Presentation layout;
    // The window's pixels at its physical size while it is shown scaled; let
    // go when it is hidden, since a hidden screen may never come back.
    std::unique_ptr<ScaledView> view;
    bool Screen() const { return !options.framed; }
};

class SdlBackend final : public Backend, private WindowDirectory {
public:
    explicit SdlBackend(const ScreenOptions& screens);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    WindowHandle CreateWindow(const WindowOptions& options) override;
    void DestroyWindow(WindowHandle window) override;
    void ShowWindow(WindowHandle window, std::optional<Point> place) override;
    void HideWindow(WindowHandle window) override;
    Size ScreenSize() override;
    Size OuterSize(WindowHandle window) override;
    void SetIcon(WindowHandle window, const Bitmap& icon) override;
    void Present(WindowHandle window, const Bitmap& pixels, const Rect& area) override;
    void SetHandCursor(bool hand) override;

    WaitResult WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) override;
    std::int64_t NowMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
    void Sleep(int ms) override { window_system::Pause(ms); }

    void ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) override;
    bool BoxCanShow(const std::string& text) override { return window_system::BoxCanShow(text); }
    std::string ProgramPath() override { return window_system::ProgramPath(); }

    void PrepareSound() override { audio_->Prepare(); }
    void StartSound(const SoundClip& clip) override { audio_->Start(clip); }
    void StopSound() override { audio_->Stop(); }

private:
    SdlSession session_;

    NativeWindow& Find(WindowHandle window);
    WindowHandle HandleOfSdl(Uint32 sdl_id) const override;
    WindowHandle HandleOfNative(std::uintptr_t native_window) const override;
    std::optional<Point> Origin(WindowHandle window) const override;
    void FitFrame(NativeWindow& w, std::optional<Point> place);
    // Where the window's monitor is and which part of it is free of panels.
    struct Monitor {
        Rect bounds;
        Rect usable;
    };
    static Monitor MonitorOf(SDL_Window* window);
    Presentation LayoutFor(const NativeWindow& w, Size physical_client) const;
    // Lays the window out again after a change of mode, size or monitor; a
    // screen is made the size and put at the place the layout asks for.
    void Relayout(WindowHandle handle, NativeWindow& w, bool resized = false);
    Point ScreenPlace(const NativeWindow& w) const;
    Point PhysicalPlace(const NativeWindow& w, Point place) const;
    // Handles what the backend itself answers (F11, sizes, monitors); true when
    // the layer is to see nothing of `e`.
    bool TakeOwn(const SDL_Event& e);
    void ToLogical(Event& ev) const;
    void PresentPixels(NativeWindow& w, const Bitmap& pixels, const Rect& area);
    static void ResizeToOuter(NativeWindow& w);

    std::map<WindowHandle, NativeWindow> windows_;
    WindowHandle next_handle_ = 1;
    bool fullscreen_ = false;
    // Events the backend makes itself: the whole of a window to be drawn anew
    // after its size changed.
    std::deque<Event> own_;
    SdlInput input_{*this};

    CursorOwner hand_cursor_;
    CursorOwner arrow_cursor_;
    bool hand_shown_ = false;

    std::unique_ptr<SdlAudio> audio_;
};

SdlBackend::SdlBackend(const ScreenOptions& screens) : fullscreen_(screens.fullscreen) {
    // The window system's own button events carry the times double clicks are counted from.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_StartTextInput();
    audio_ = std::make_unique<SdlAudio>();
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    for (auto& [handle, w] : windows_) SDL_DestroyWindow(w.sdl);
    hand_cursor_.reset();
    arrow_cursor_.reset();
}

NativeWindow& SdlBackend::Find(WindowHandle window) {
    const auto it = windows_.find(window);
    if (it == windows_.end()) throw Error("SDL backend: no window " + std::to_string(window));
    return it->second;
}

WindowHandle SdlBackend::HandleOfSdl(Uint32 sdl_id) const {
    for (const auto& [handle, w] : windows_) {
        if (SDL_GetWindowID(w.sdl) == sdl_id) return handle;
    }
    return kNoWindow;
}

WindowHandle SdlBackend::HandleOfNative(std::uintptr_t native_window) const {
    for (const auto& [handle, w] : windows_) {
        if (window_system::NativeWindowOf(w.sdl) == native_window) return handle;
    }
    return kNoWindow;
}

std::optional<Point> SdlBackend::Origin(WindowHandle window) const {
    const auto it = windows_.find(window);
    if (it == windows_.end()) return std::nullopt;
    Point origin;
    SDL_GetWindowPosition(it->second.sdl, &origin.x, &origin.y);
    return origin;
}

WindowHandle SdlBackend::CreateWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    flags |= options.framed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
    if (options.on_top) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (!options.taskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
    // Until the window manager has framed it, an outer size is taken as the
    // client size; the first showing corrects it.
    SDL_Window* sdl = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(options.client.width, 1), std::max(options.client.height, 1), flags);
    if (sdl == nullptr) throw Error(SdlReason("Cannot create a window"));
    const WindowHandle handle = next_handle_++;
    NativeWindow& w = windows_[handle];
    w.sdl = sdl;
    w.options = options;
    const Size logical{std::max(options.client.width, 1), std::max(options.client.height, 1)};
    w.layout = Windowed(logical, Scale{});
    const Presentation laid = LayoutFor(w, w.layout.window);
    if (!(laid == w.layout)) {
        w.layout = laid;
        // Still hidden: the window is made its size before anyone sees it.
        SDL_SetWindowSize(sdl, laid.window.width, laid.window.height);
    }
    return handle;
}

// The logical pixels that cover `physical` ones at `scale`, rounded up.
int Cover(Scale scale, int physical) {
    return static_cast<int>((std::int64_t{physical} * scale.den + scale.num - 1) / scale.num);
}

SdlBackend::Monitor SdlBackend::MonitorOf(SDL_Window* window) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect bounds{0, 0, 800, 600};
    SDL_GetDisplayBounds(display, &bounds);
    SDL_Rect usable = bounds;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = bounds;
    return Monitor{Rect::FromSize(bounds.x, bounds.y, bounds.w, bounds.h),
                   Rect::FromSize(usable.x, usable.y, usable.w, usable.h)};
}

Presentation SdlBackend::LayoutFor(const NativeWindow& w, Size physical_client) const {
    const Monitor monitor = MonitorOf(w.sdl);
    const Size usable{monitor.usable.Width(), monitor.usable.Height()};
    const Scale desktop = window_system::DesktopScaleOf(w.sdl);
    const Size logical{std::max(w.options.client.width, 1), std::max(w.options.client.height, 1)};
    if (w.Screen()) {
        if (fullscreen_) return FullScreen(logical, Size{monitor.bounds.Width(), monitor.bounds.Height()});
        return Windowed(logical, FittingScale(desktop, logical, usable));
    }
    // A framed window is as large as its frame and the user make it; the
    // logical pixels cover all of it. The layer places every window on one
    // logical screen, measured at the screens' scale, so a framed window is
    // shown no larger than the screens are: on a screen too small for them it
    // shrinks with them, rather than taking a place meant for a smaller one.
    Scale scale = FittingScale(desktop, logical, usable);
    for (const auto& [handle, other] : windows_) {
        if (!other.Screen()) continue;
        const Size screen{std::max(other.options.client.width, 1), std::max(other.options.client.height, 1)};
        const Scale screens = FittingScale(desktop, screen, usable);
        if (screens < scale) scale = screens;
    }
    return Presentation{scale, Size{Cover(scale, physical_client.width), Cover(scale, physical_client.height)},
                        physical_client, Point{}};
}

Point SdlBackend::ScreenPlace(const NativeWindow& w) const {
    const Monitor monitor = MonitorOf(w.sdl);
    if (fullscreen_) return Point{monitor.bounds.left, monitor.bounds.top};
    // Centred in the part no panel covers, so that a screen as large as that
    // part hides nothing under a panel.
    const Point centred = CentredPlace(Size{monitor.usable.Width(), monitor.usable.Height()}, w.layout.window);
    return Point{monitor.usable.left + centred.x, monitor.usable.top + centred.y};
}

// The layer places windows in logical pixels of a logical screen: the place
// at the window's scale, kept inside the part of the monitor no panel covers
// so that a scaled window never spills off it; a full screen at the
// monitor's corner.
Point SdlBackend::PhysicalPlace(const NativeWindow& w, Point place) const {
    if (w.layout.IsIdentity()) return place;
    const Monitor monitor = MonitorOf(w.sdl);
    if (w.Screen() && fullscreen_) return Point{monitor.bounds.left, monitor.bounds.top};
    const Point at{w.layout.scale.Physical(place.x), w.layout.scale.Physical(place.y)};
    const Rect& free = monitor.usable;
    return Point{std::max(free.left, std::min(at.x, free.right - w.layout.window.width)),
                 std::max(free.top, std::min(at.y, free.bottom - w.layout.window.height))};
}

void SdlBackend::Relayout(WindowHandle handle, NativeWindow& w, bool resized) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(w.sdl, &width, &height);
    const Presentation laid = LayoutFor(w, Size{width, height});
    const bool changed = !(laid == w.layout);
    if (changed) {
        w.layout = laid;
        if (w.view) w.view->Reset(laid);
    }
    if (w.Screen()) {
        if (width != laid.window.width || height != laid.window.height)
            SDL_SetWindowSize(w.sdl, laid.window.width, laid.window.height);
        if (changed && w.shown_once) {
            const Point place = ScreenPlace(w);
            SDL_SetWindowPosition(w.sdl, place.x, place.y);
        }
    }
    // A window the X server has just resized has lost its pixels, whatever
    // was drawn on it before the size took effect.
    if ((changed || resized) && (SDL_GetWindowFlags(w.sdl) & SDL_WINDOW_SHOWN) != 0) {
        Event ev;
        ev.kind = Event::Kind::Expose;
        ev.window = handle;
        own_.push_back(ev);
    }
}

void SdlBackend::DestroyWindow(WindowHandle window) {
    const auto it = windows_.find(window);
    if (it == windows_.end()) return;
    SDL_DestroyWindow(it->second.sdl);
    windows_.erase(it);
    input_.Forget(window);
}

void SdlBackend::ShowWindow(WindowHandle window, std::optional<Point> place) {
    NativeWindow& w = Find(window);
    if ((SDL_GetWindowFlags(w.sdl) & SDL_WINDOW_SHOWN) == 0) {
        // A window manager may forget "above" and "skip task bar" while a window
        // is hidden, although SDL still reports them, so they are stated again each time.
        window_system::SetStateForMapping(w.sdl, w.options.on_top, !w.options.taskbar);
        if (!w.shown_once && w.options.framed) {
            // Sized before it is mapped, the window never shows at a wrong size.
            const window_system::FrameExtents frame = window_system::ExpectedFrame(w.sdl);
            w.border_left = frame.left;
            w.border_right = frame.right;
            w.border_top = frame.top;
            w.border_bottom = frame.bottom;
            if (w.options.outer_size) ResizeToOuter(w);
        }
        if (!w.shown_once && place) {
            place = PhysicalPlace(w, *place);
            // Before the first mapping SDL moves the window as if it had no frame,
            // and the window manager then puts the frame's corner at the point.
            int x = 0;
            int y = 0;
            SDL_GetWindowPosition(w.sdl, &x, &y);
            // SDL waits for a move to take effect, so a move to where it already is costs a wait.
            if (x != place->x || y != place->y) SDL_SetWindowPosition(w.sdl, place->x, place->y);
        }
        SDL_ShowWindow(w.sdl);
        if (!w.shown_once) {
            w.shown_once = true;
            FitFrame(w, place);
        }
    }
    SDL_RaiseWindow(w.sdl);
    SDL_SetWindowInputFocus(w.sdl);
}

void SdlBackend::ResizeToOuter(NativeWindow& w) {
    // The outer size is the layer's, in logical pixels; the frame is the window manager's, in physical ones.
    const Scale scale = w.layout.scale;
    const Size client{std::max(scale.Physical(w.options.client.width) - w.border_left - w.border_right, 1),
                      std::max(scale.Physical(w.options.client.height) - w.border_top - w.border_bottom, 1)};
    SDL_SetWindowSize(w.sdl, client.width, client.height);
    w.layout = Presentation{scale, Size{Cover(scale, client.width), Cover(scale, client.height)}, client, Point{}};
    if (w.view) w.view->Reset(w.layout);
}

// A window manager that did not tell its frame in advance has framed the window
// by now: give an outer size back to the frame, and move the window so that the
// frame, not the client area, starts at `place`.
void SdlBackend::FitFrame(NativeWindow& w, std::optional<Point> place) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(w.sdl, &top, &left, &bottom, &right) != 0) return;
    if (top == w.border_top && left == w.border_left && bottom == w.border_bottom && right == w.border_right) return;
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;
    w.border_top = top;
    w.border_left = left;
    w.border_bottom = bottom;
    w.border_right = right;
    if (w.options.outer_size) ResizeToOuter(w);
    // SDL positions are those of the client area.
    if (place) SDL_SetWindowPosition(w.sdl, place->x + left, place->y + top);
}

void SdlBackend::HideWindow(WindowHandle window) {
    NativeWindow& w = Find(window);
    SDL_HideWindow(w.sdl);
    w.view.reset();
}

// In logical pixels at the scale the desktop asks for, as the layer places and sizes windows.
Size SdlBackend::ScreenSize() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) throw Error(SdlReason("Cannot read the screen size"));
    Scale scale{};
    if (!windows_.empty()) scale = windows_.begin()->second.layout.scale;
    return Size{Cover(scale, bounds.w), Cover(scale, bounds.h)};
}

Size SdlBackend::OuterSize(WindowHandle window) {
    NativeWindow& w = Find(window);
    if (!w.shown_once) return w.options.client;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(w.sdl, &width, &height);
    const Scale scale = w.layout.scale;
    return Size{Cover(scale, width + w.border_left + w.border_right),
                Cover(scale, height + w.border_top + w.border_bottom)};
}

void SdlBackend::SetIcon(WindowHandle window, const Bitmap& icon) {
    NativeWindow& w = Find(window);
    if (icon.Width() == 0 || icon.Height() == 0) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) throw Error(SdlReason("Cannot set the icon"));
    // A keyed icon is see-through where it has its key colour, as it is when drawn.
    const bool keyed = icon.Mode() == DrawMode::Keyed;
    const std::uint32_t key = icon.KeyColor().Word();
    for (int y = 0; y < icon.Height(); ++y) {
        const std::uint32_t* src = icon.Row(y);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon.Width(); ++x) dst[x] = keyed && src[x] == key ? 0u : (0xFF000000u | src[x]);
    }
    SDL_SetWindowIcon(w.sdl, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::Present(WindowHandle window, const Bitmap& pixels, const Rect& area) {
    NativeWindow& w = Find(window);
    if (w.layout.IsIdentity()) {
        PresentPixels(w, pixels, area);
        return;
    }
    if (!w.view) {
        w.view = std::make_unique<ScaledView>();
        w.view->Reset(w.layout);
    }
    const Rect changed = w.view->Update(pixels, area);
    if (!changed.Empty()) PresentPixels(w, w.view->Pixels(), changed);
}

void SdlBackend::PresentPixels(NativeWindow& w, const Bitmap& pixels, const Rect& area) {
    if (w.painter.Present(w.sdl, pixels, area)) return;
    SDL_Surface* surface = SDL_GetWindowSurface(w.sdl);
    if (surface == nullptr) throw Error(SdlReason("Cannot draw the window"));
    const Rect surface_bounds{0, 0, surface->w, surface->h};
    SDL_Rect rects[3];
    int count = 0;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const Rect r = area.Intersect(pixels.Bounds()).Intersect(surface_bounds);
    if (!r.Empty()) {
        auto* dst =
            static_cast<Uint8*>(surface->pixels) + r.top * surface->pitch + r.left * surface->format->BytesPerPixel;
        SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_RGB888, pixels.Row(r.top) + r.left, pixels.Width() * 4,
                          surface->format->format, dst, surface->pitch);
        rects[count++] = SDL_Rect{r.left, r.top, r.Width(), r.Height()};
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // A window the user made larger than its pixels shows the background colour
    // where it has none, as every window does where it draws nothing.
    const Uint32 face = SDL_MapRGB(surface->format, kButtonFace.r, kButtonFace.g, kButtonFace.b);
    if (surface->w > pixels.Width()) {
        rects[count] = SDL_Rect{pixels.Width(), 0, surface->w - pixels.Width(), surface->h};
        SDL_FillRect(surface, &rects[count++], face);
    }
    if (surface->h > pixels.Height()) {
        rects[count] = SDL_Rect{0, pixels.Height(), std::min(surface->w, pixels.Width()), surface->h - pixels.Height()};
        SDL_FillRect(surface, &rects[count++], face);
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(w.sdl, rects, count);
}

void SdlBackend::SetHandCursor(bool hand) {
    if (hand == hand_shown_) return;
    if (!hand_cursor_) hand_cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    if (!arrow_cursor_) arrow_cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    // Drivers without a screen have no cursors at all.
    SDL_Cursor* cursor = hand ? hand_cursor_.get() : arrow_cursor_.get();
    if (cursor != nullptr) SDL_SetCursor(cursor);
    hand_shown_ = hand;
}

WaitResult SdlBackend::WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) {
    for (;;) {
        if (!own_.empty()) {
            out = own_.front();
            own_.pop_front();
            return WaitResult::Event;
        }
        if (input_.Take(out)) {
            ToLogical(out);
            return WaitResult::Event;
        }
        audio_->CloseIfDue(NowMs());
        // The wait also ends when the sound device is due to close.
        const std::optional<std::int64_t> wake = EarlierOf(deadline_ms, audio_->CloseAt());
        SDL_Event e;
        if (wake) {
            const std::int64_t left = *wake - NowMs();
            const int got = left <= 0
                                ? SDL_PollEvent(&e)
                                : SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::int64_t>(left, INT_MAX)));
            if (got == 0) {
                if (deadline_ms && NowMs() >= *deadline_ms) return WaitResult::Timeout;
                continue;
            }
        } else if (SDL_WaitEvent(&e) == 0) {
            throw Error(SdlReason("Cannot wait for input"));
        }
        if (!TakeOwn(e)) input_.Translate(e);
    }
}

bool SdlBackend::TakeOwn(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
        // Full screen on or off for every screen, shown or not, so the next
        // screen comes the same way; a key held down switches once.
        if (e.key.repeat != 0) return true;
        fullscreen_ = !fullscreen_;
        for (auto& [handle, w] : windows_)
            if (w.Screen()) Relayout(handle, w);
        return true;
    }
    if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_F11) return true;
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
        // The user resized a framed window, or a window went to a monitor of
        // another scale.
        const WindowHandle handle = HandleOfSdl(e.window.windowID);
        const auto it = windows_.find(handle);
        if (it != windows_.end()) Relayout(handle, it->second, e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    }
    return false;
}

// The layer sees logical points only: presses and moves land on the logical
// pixel under them, and an exposure covers the logical pixels it shows.
void SdlBackend::ToLogical(Event& ev) const {
    const auto it = windows_.find(ev.window);
    if (it == windows_.end() || it->second.layout.IsIdentity()) return;
    const Presentation& layout = it->second.layout;
    switch (ev.kind) {
        case Event::Kind::MouseDown:
        case Event::Kind::MouseUp:
        case Event::Kind::MouseMove: ev.pos = layout.ToLogical(ev.pos); break;
        case Event::Kind::Expose:
            if (!ev.area.Empty()) {
                const Rect picture = layout.Picture();
                // A margin is drawn from the picture's edges: the whole is drawn again.
                if (picture.Intersect(ev.area) != ev.area) {
                    ev.area = Rect{};
                    break;
                }
                const Point first = layout.ToLogical(Point{ev.area.left, ev.area.top});
                const Point last = layout.ToLogical(Point{ev.area.right - 1, ev.area.bottom - 1});
                ev.area = Rect{first.x, first.y, last.x + 1, last.y + 1};
            }
            break;
        default: break;
    }
}

void SdlBackend::ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) {
    const auto it = windows_.find(parent);
    // Without its parent the box can open below our on-top windows.
    SDL_Window* owner = it != windows_.end() ? it->second.sdl : nullptr;
    // Input made before the box opened is still the program's; take it in now, so
    // that only what comes while the box is up is dropped afterwards.
    SDL_PumpEvents();
    SDL_Event queued;
    while (SDL_PollEvent(&queued) == 1) input_.Translate(queued);
    if (!window_system::ShowMessageBox(owner, title, text)) {
        // Drivers without a screen cannot show a box; the text must still reach someone.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    // Clicks and keys made on our windows while the box was up were meant for
    // the box; the window system delivers them now, so they are dropped here.
    // Among its messages that came meanwhile are the exposures of the part the
    // box covered: those are kept, so that only that part is painted again.
    SDL_PumpEvents();
    SDL_Event system_events[64];
    int got = 0;
    while ((got = SDL_PeepEvents(system_events, 64, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT)) > 0)
        for (int i = 0; i < got; ++i)
            if (system_events[i].syswm.msg != nullptr) input_.NoteExposure(*system_events[i].syswm.msg);
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    input_.ForgetPointer();
}

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const ScreenOptions& screens) { return std::make_unique<SdlBackend>(screens); }

std::vector<std::string> SdlPreferredLanguages() { return window_system::PreferredLanguages(); }

bool SdlHasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace platform
