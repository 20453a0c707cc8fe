/*
 * Implements Backend in the browser by forwarding each call to the page's script through EM_JS
 * bridges. Strings go over as UTF-8 pointers, and pixel and sample buffers as views into the
 * WebAssembly heap. Controls and picture groups are mirrored to the page by sequences of begin,
 * item and end calls. Input flows back as events the page queues as integer fields; WaitEvent
 * takes them one at a time, and Translate turns each into an Event. Waiting and message boxes use
 * asynchronous bridges that suspend the program until the page's promise settles.
 */
#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/click_counter.h"
#include "platform/error.h"

// The page's side of every call lives in page.js, under `countupBackend`.

// clang-format off
EM_JS(int, countup_create_window, (const char* title, int width, int height, int framed, int outer, int main), {
  return countupBackend.createWindow(UTF8ToString(title), width, height, !!framed, !!outer, !!main);
});
EM_JS(void, countup_destroy_window, (int id), { countupBackend.destroyWindow(id); });
EM_JS(void, countup_show_window, (int id, int has_place, int x, int y), {
  countupBackend.showWindow(id, has_place ? {x : x, y : y} : null);
});
EM_JS(void, countup_hide_window, (int id), { countupBackend.hideWindow(id); });
EM_JS(int, countup_screen_width, (), { return countupBackend.screenWidth; });
EM_JS(int, countup_screen_height, (), { return countupBackend.screenHeight; });
EM_JS(int, countup_outer_width, (int id), { return countupBackend.outerSize(id).width; });
EM_JS(int, countup_outer_height, (int id), { return countupBackend.outerSize(id).height; });
// The subarray is a view of width*height*4 heap bytes read in place, so the buffer Rgba returns
// must hold exactly that many, which its resize gives it.
EM_JS(void, countup_put_pixels, (int id, const std::uint8_t* rgba, int left, int top, int width, int height), {
  countupBackend.putPixels(id, HEAPU8.subarray(rgba, rgba + width * height * 4), left, top, width, height);
});
EM_JS(void, countup_set_icon, (const std::uint8_t* rgba, int width, int height), {
  countupBackend.setIcon(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
EM_JS(void, countup_set_hand_cursor, (int hand), { countupBackend.setHandCursor(!!hand); });
// The WebAssembly stack is suspended while the page waits and resumes with its answer, so the
// event loop can block here as it would on a desktop.
EM_ASYNC_JS(int, countup_wait, (double timeout_ms), { return await countupBackend.wait(timeout_ms); });
EM_JS(int, countup_take_event, (int* fields), { return countupBackend.takeEvent(fields); });
EM_ASYNC_JS(void, countup_show_message, (const char* title, const char* text), {
  await countupBackend.showMessage(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(int, countup_prepare_sound, (), { return countupBackend.prepareSound() ? 1 : 0; });
// HEAP16 counts 16-bit elements, so the byte address is halved: samples at byte 2000 begin at
// element 1000 and span frames*channels elements.
EM_JS(void, countup_start_sound, (const std::int16_t* samples, int frames, int channels, int rate), {
  countupBackend.startSound(HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels), frames, channels, rate);
});
EM_JS(void, countup_stop_sound, (), { countupBackend.stopSound(); });
EM_JS(void, countup_set_screen, (int width, int height, int smallest_target), {
  countupBackend.setScreen(width, height, smallest_target);
});
EM_JS(void, countup_controls_begin, (int window), { countupBackend.controlsBegin(window); });
EM_JS(void, countup_control, (int left, int top, int width, int height, const char* name, int toggle, int pressed), {
  countupBackend.control(left, top, width, height, UTF8ToString(name), !!toggle, !!pressed);
});
EM_JS(void, countup_controls_end, (int focused, int ring), { countupBackend.controlsEnd(focused, !!ring); });
EM_JS(void, countup_announce, (const char* words), { countupBackend.announce(UTF8ToString(words)); });
EM_JS(void, countup_groups_begin, (int window), { countupBackend.groupsBegin(window); });
EM_JS(void, countup_group, (const char* name, const char* picture), {
  countupBackend.group(UTF8ToString(name), UTF8ToString(picture));
});
EM_JS(void, countup_group_picture, (int left, int top, int width, int height), {
  countupBackend.groupPicture(left, top, width, height);
});
EM_JS(void, countup_groups_end, (), { countupBackend.groupsEnd(); });
// clang-format on

namespace platform {

namespace {

// The fields of one input event, in the order page.js writes them.
enum Field {
// page_protocol.def is expanded three times under different macro definitions. Here only its
// fields become enumerators, in order, so kFieldCount is their count and sizes the array WaitEvent
// fills.
#define PAGE_FIELD(name) k##name,
#define PAGE_EVENT(name, value)
#define PAGE_KEY(name, value)
#include "platform/web/page_protocol.def"
#undef PAGE_FIELD
#undef PAGE_EVENT
#undef PAGE_KEY
    kFieldCount
};

enum PageEvent {
#define PAGE_FIELD(name)
// Event kinds take the very numbers the page sends in the kind field.
#define PAGE_EVENT(name, value) k##name##Event = value,
#define PAGE_KEY(name, value)
#include "platform/web/page_protocol.def"
#undef PAGE_FIELD
#undef PAGE_EVENT
#undef PAGE_KEY
};

// The page sends a key's kind by the layer's own number for it.
#define PAGE_FIELD(name)
#define PAGE_EVENT(name, value)
// A mismatch fails the build rather than mistranslating keys at run time, because Translate casts
// the page's number straight to SpecialKey.
#define PAGE_KEY(name, value)                                  \
    static_assert(static_cast<int>(SpecialKey::name) == value, \
                  "page_protocol.def numbers SpecialKey::" #name " as the layer does not");
#include "platform/web/page_protocol.def"
#undef PAGE_FIELD
#undef PAGE_EVENT
#undef PAGE_KEY
// Other is pinned as well, for the same cast in Translate.
static_assert(static_cast<int>(SpecialKey::Other) == 8, "a key kind the page cannot send");

class WebBackend final : public Backend {
public:
    // The screen size and the smallest target reach the page once, before any window is created.
    explicit WebBackend(const WebPage& page) : program_path_(page.program_path) {
        countup_set_screen(page.screen.width, page.screen.height, page.smallest_target);
    }

    WindowHandle CreateWindow(const WindowOptions& options) override {
        // The page's id for the new window becomes its handle. The flags go as 0 or 1 because the
        // bridge takes ints.
        return countup_create_window(options.title.c_str(), options.client.width, options.client.height,
                                     options.framed ? 1 : 0, options.outer_size ? 1 : 0, options.taskbar ? 1 : 0);
    }
    void DestroyWindow(WindowHandle window) override { countup_destroy_window(window); }
    void ShowWindow(WindowHandle window, std::optional<Point> place) override {
        // has_place tells showing with no position apart from showing at (0, 0).
        countup_show_window(window, place ? 1 : 0, place ? place->x : 0, place ? place->y : 0);
    }
    void HideWindow(WindowHandle window) override { countup_hide_window(window); }
    Size ScreenSize() override { return Size{countup_screen_width(), countup_screen_height()}; }
    Size OuterSize(WindowHandle window) override {
        return Size{countup_outer_width(window), countup_outer_height(window)};
    }
    void SetIcon(WindowHandle window, const Bitmap& icon) override;
    void Present(WindowHandle window, const Bitmap& pixels, const Rect& area) override;
    void SetHandCursor(bool hand) override { countup_set_hand_cursor(hand ? 1 : 0); }
    void MirrorFocus(const FocusView& view) override;
    void Announce(const std::string& words) override { countup_announce(words.c_str()); }
    void ShowPictureGroups(WindowHandle window, const std::vector<PictureGroup>& groups) override;

    WaitResult WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) override;
    std::int64_t NowMs() override { return static_cast<std::int64_t>(emscripten_get_now()); }
    // The page goes on drawing and taking input meanwhile; the input waits in
    // the page's queue, in order.
    void Sleep(int ms) override { emscripten_sleep(static_cast<unsigned>(std::max(ms, 0))); }

    void ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) override;
    std::string ProgramPath() override { return program_path_; }

    void PrepareSound() override {
        if (countup_prepare_sound() == 0) throw Error("this browser has no sound output");
    }
    void StartSound(const SoundClip& clip) override;
    void StopSound() override { countup_stop_sound(); }

private:
    // Converts `area` of a bitmap to the page's byte order, RGBA.
    const std::uint8_t* Rgba(const Bitmap& pixels, const Rect& area, bool keyed);
    bool Translate(const int (&f)[kFieldCount], Event& out);

    std::string program_path_;
    std::vector<std::uint8_t> scratch_;
    ClickCounter click_counter_;
};

// For each word in the area, bits 16 to 23 become the first byte, then bits 8 to 15 and bits 0 to
// 7, then alpha. So 0x00FF8000 gives FF 80 00 FF, and with keyed set a word equal to the key
// colour gets alpha 0. scratch_ is reused, so the pointer holds only until the next call. The area
// must lie inside the bitmap, since x indexes rows directly.
const std::uint8_t* WebBackend::Rgba(const Bitmap& pixels, const Rect& r, bool keyed) {
    scratch_.resize(static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height()) * 4);
    const std::uint32_t key = pixels.KeyColor().Word();
    std::uint8_t* out = scratch_.data();
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint32_t* row = pixels.Row(y);
        for (int x = r.left; x < r.right; ++x) {
            const std::uint32_t word = row[x];
            *out++ = static_cast<std::uint8_t>(word >> 16);
            *out++ = static_cast<std::uint8_t>(word >> 8);
            *out++ = static_cast<std::uint8_t>(word);
            *out++ = keyed && word == key ? 0 : 255;
        }
    }
    return scratch_.data();
}

void WebBackend::Present(WindowHandle window, const Bitmap& pixels, const Rect& area) {
    // Clipping first keeps Rgba inside the bitmap's rows, and an empty overlap sends nothing.
    const Rect r = area.Intersect(pixels.Bounds());
    if (r.Empty()) return;
    countup_put_pixels(window, Rgba(pixels, r, false), r.left, r.top, r.Width(), r.Height());
}

void WebBackend::SetIcon(WindowHandle, const Bitmap& icon) {
    // An empty icon is ignored. The window argument goes unused because the bridge takes no
    // window.
    if (icon.Width() == 0 || icon.Height() == 0) return;
    // A keyed icon is see-through where it has its key colour, as it is when drawn.
    countup_set_icon(Rgba(icon, icon.Bounds(), icon.Mode() == DrawMode::Keyed), icon.Width(), icon.Height());
}

// The page rebuilds its control list from each begin, control and end sequence. The order of
// controls here is the place a FocusControl event names later, so it must match the view the
// program keeps.
void WebBackend::MirrorFocus(const FocusView& view) {
    countup_controls_begin(view.window);
    for (const ControlView& c : view.controls)
        countup_control(c.bounds.left, c.bounds.top, c.bounds.Width(), c.bounds.Height(), c.name.c_str(),
                        c.role == ControlRole::ToggleButton ? 1 : 0, c.pressed ? 1 : 0);
    countup_controls_end(view.focused, view.ring ? 1 : 0);
}

void WebBackend::ShowPictureGroups(WindowHandle window, const std::vector<PictureGroup>& groups) {
    // Every group call is followed by its own pictures, so the page can attach each picture call
    // to the group named just before it; reordering the calls would mix the groups.
    countup_groups_begin(window);
    for (const PictureGroup& group : groups) {
        countup_group(group.name.c_str(), group.picture_name.c_str());
        for (const Rect& r : group.pictures) countup_group_picture(r.left, r.top, r.Width(), r.Height());
    }
    countup_groups_end();
}

// Resets out, fills the fields every kind shares, and lets the kind choose the rest. Button 1 maps
// to middle and 2 to right, and anything else to left. Unknown kinds return false, so WaitEvent
// drops them and takes the next.
bool WebBackend::Translate(const int (&f)[kFieldCount], Event& out) {
    out = Event{};
    out.window = f[kWindow];
    out.pos = Point{f[kX], f[kY]};
    out.button = f[kButton] == 1 ? MouseButton::Middle : f[kButton] == 2 ? MouseButton::Right : MouseButton::Left;
    switch (f[kKind]) {
        case kMouseDownEvent:
            out.kind = Event::Kind::MouseDown;
            // Counted from the times the browser stamped on the presses, so
            // presses made while the program was busy keep their true spacing.
            out.clicks = click_counter_.Count(
                Press{out.window, out.button, Point{f[kScreenX], f[kScreenY]}, static_cast<std::uint32_t>(f[kTimeMs])});
            return true;
        case kMouseUpEvent: out.kind = Event::Kind::MouseUp; return true;
        case kMouseMoveEvent: out.kind = Event::Kind::MouseMove; return true;
        case kKeyEvent:
            out.kind = Event::Kind::Key;
            out.key.special = static_cast<SpecialKey>(f[kSpecial]);
            out.key.text = static_cast<char32_t>(f[kText]);
            out.key.alt = f[kAlt] != 0;
            out.key.repeat = f[kRepeat] != 0;
            // Quick presses of Enter on one control are counted from these times.
            out.time_ms = static_cast<std::uint32_t>(f[kTimeMs] != 0 ? f[kTimeMs] : emscripten_get_now());
            return true;
        case kCloseRequestEvent: out.kind = Event::Kind::CloseRequest; return true;
        case kFocusControlEvent:
            // The page names the control by its place in the list it was last
            // given and by its centre, in case the list changed since.
            out.kind = Event::Kind::FocusControl;
            out.control = f[kControl];
            out.activate = f[kActivate] != 0;
            // As for keys, a zero stamp from the page falls back to the current time.
            out.time_ms = static_cast<std::uint32_t>(f[kTimeMs] != 0 ? f[kTimeMs] : emscripten_get_now());
            return true;
        case kExposeEvent: out.kind = Event::Kind::Expose; return true;
        default: return false;
    }
}

// Queued events are drained before the deadline is checked, so an event already waiting is
// delivered even after the deadline. Deadlines are absolute times on the clock NowMs reads, and a
// timeout of -1 waits without limit. With deadline 5000 and now 4800, the page waits up to 200 ms.
WaitResult WebBackend::WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) {
    int fields[kFieldCount] = {};
    for (;;) {
        while (countup_take_event(fields) != 0)
            if (Translate(fields, out)) return WaitResult::Event;
        double timeout = -1;  // for ever
        if (deadline_ms) {
            timeout = static_cast<double>(*deadline_ms) - emscripten_get_now();
            if (timeout <= 0) return WaitResult::Timeout;
        }
        // A zero result counts as a timeout only when the clock confirms the deadline. Otherwise
        // the loop drains the queue again, which also covers waking with nothing Translate
        // accepts.
        if (countup_wait(timeout) == 0 && deadline_ms && NowMs() >= *deadline_ms) return WaitResult::Timeout;
    }
}

void WebBackend::ShowMessage(WindowHandle, const std::string& title, const std::string& text) {
    // The dialog is modal to the whole page; what was typed or clicked before it
    // opened is still in the queue and is the program's.
    countup_show_message(title.c_str(), text.c_str());
}

void WebBackend::StartSound(const SoundClip& clip) {
    if (clip.channels <= 0 || clip.rate <= 0 || clip.samples.empty()) return;
    // A trailing sample that makes no whole frame is left out: 5 samples on 2 channels give 2
    // frames.
    const int frames = static_cast<int>(clip.samples.size() / static_cast<std::size_t>(clip.channels));
    countup_start_sound(clip.samples.data(), frames, clip.channels, clip.rate);
}

}  // namespace

// The class stays inside this file, so this is how callers obtain it.
std::unique_ptr<Backend> MakeWebBackend(const WebPage& page) { return std::make_unique<WebBackend>(page); }

}  // namespace platform
