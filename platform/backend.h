// What a backend does for the layer: native windows, the input queue, the clock,
// message boxes and sound output. Three implement it: SDL2 for real windows (on
// X11 and on Windows), a headless one with a virtual clock for tests, and the
// browser's. Nothing above this interface knows which one it runs on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/sound_file.h"

namespace platform {

using WindowHandle = int;
inline constexpr WindowHandle kNoWindow = 0;

struct WindowOptions {
    std::string title;
    Size client;              // for a framed window, its outer size is what Formminus-like windows ask for
    bool framed = false;      // ordinary resizable frame with title bar; otherwise no border at all
    bool outer_size = false;  // `client` gives the outer size (frame included) rather than the client area
    bool on_top = true;       // stays above other programs' windows
    bool taskbar = false;     // the one window that carries the program's task-bar entry
};

enum class MouseButton { Left, Right, Middle };

struct Event {
    enum class Kind {
        MouseDown,
        MouseUp,
        MouseMove,
        Key,           // a key stroke; the layer decides whether it types a character
        Expose,        // part of a window needs drawing again
        CloseRequest,  // the user asked a framed window to close (title bar, system menu)
        Quit,          // the session ends (the desktop logs out)
        // The user's assistive technology (a screen reader, a switch, a page's
        // own Tab) put the focus on control `control` of the FocusView last
        // mirrored (centred on `pos`), and with `activate` pressed it as Enter
        // would; -1 when the focus left every control.
        FocusControl,
    };
    Kind kind = Kind::MouseMove;
    WindowHandle window = kNoWindow;
    // Client coordinates of `window`. A release after a press may lie outside it.
    Point pos{};
    MouseButton button = MouseButton::Left;
    // 1 for a single press, 2 for the second press of a double click, 3 for a
    // third quick press, and so on, counted by the backend from the press times.
    int clicks = 1;
    KeyStroke key{};
    // For Key: when the system stamped the stroke, in 32-bit milliseconds that
    // wrap, so that strokes made while the program was busy keep their true
    // spacing (two quick Enters on one control act as a double click does).
    std::uint32_t time_ms = 0;
    // For Expose: the part to draw; empty means the whole window.
    Rect area{};
    // For FocusControl: the index into the mirrored controls, and whether it is pressed.
    int control = -1;
    bool activate = false;
};

enum class ControlRole {
    Button,
    ToggleButton,  // one of a group of which one is chosen; has a pressed state
};

// One control of a window as the keyboard reaches it: a hot zone, the
// background of a window that waits for a click to go on, or the close of a
// framed window.
struct ControlView {
    Rect bounds;       // in the window's client coordinates
    std::string name;  // in the program's language
    ControlRole role = ControlRole::Button;
    bool pressed = false;  // for a toggle button
    friend bool operator==(const ControlView&, const ControlView&) = default;
};

// What the keyboard focus is on, for a backend that mirrors it (a page that
// puts a real button over each control for a screen reader and a switch).
struct FocusView {
    WindowHandle window = kNoWindow;    // the window that takes the keys; none when no window is shown
    std::vector<ControlView> controls;  // that window's controls, in the order Tab visits them
    int focused = -1;                   // index into controls; -1 before the first Tab
    bool ring = false;                  // the focus ring is drawn (Tab was used since the last click)
    friend bool operator==(const FocusView&, const FocusView&) = default;
};

// Pictures a sighted child counts, for a backend that lets a screen reader step
// through them one by one: a named group holding one named picture per thing.
struct PictureGroup {
    std::string name;            // in the program's language
    std::string picture_name;    // what each picture is called; the same for all of them
    std::vector<Rect> pictures;  // in the window's client coordinates, in counting order
    friend bool operator==(const PictureGroup&, const PictureGroup&) = default;
};

enum class WaitResult {
    Event,    // `out` holds the next event
    Timeout,  // the deadline came first
    Idle,     // (headless only) nothing will ever come: no event queued and no deadline
};

class Backend {
public:
    virtual ~Backend() = default;

    // --- windows ---
    virtual WindowHandle CreateWindow(const WindowOptions& options) = 0;
    virtual void DestroyWindow(WindowHandle window) = 0;
    // Makes the window visible, puts it in front of the program's other windows and
    // gives it the keyboard. `place` is the outer top-left corner at the first
    // showing; later showings pass nothing and the window stays where it was.
    virtual void ShowWindow(WindowHandle window, std::optional<Point> place) = 0;
    virtual void HideWindow(WindowHandle window) = 0;
    virtual Size ScreenSize() = 0;
    // The size of the window with its frame, as it would be shown.
    virtual Size OuterSize(WindowHandle window) = 0;
    virtual void SetIcon(WindowHandle window, const Bitmap& icon) = 0;
    // Copies `area` of the window's own pixels to the screen.
    virtual void Present(WindowHandle window, const Bitmap& pixels, const Rect& area) = 0;
    virtual void SetHandCursor(bool hand) = 0;
    // Called whenever anything in `view` changed: another window took the keys,
    // the focus moved, a toggle changed, the ring came or went. The ring itself
    // is already in the pixels Present gets; a backend that draws nothing more
    // leaves this alone.
    virtual void MirrorFocus(const FocusView& view) { (void)view; }
    // Words for a screen reader to say politely, without moving the focus: what
    // a sighted child sees happen. Said again when given twice.
    virtual void Announce(const std::string& words) { (void)words; }
    // The groups of pictures `window` shows now, replacing those shown before;
    // none clears them.
    virtual void ShowPictureGroups(WindowHandle window, const std::vector<PictureGroup>& groups) {
        (void)window;
        (void)groups;
    }

    // --- events and time ---
    // Waits for the next event until `deadline_ms` (on NowMs's clock), or for ever.
    virtual WaitResult WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) = 0;
    // Milliseconds on a monotonic clock (virtual on the headless backend).
    virtual std::int64_t NowMs() = 0;
    // Holds the thread; events that come meanwhile stay queued, in order.
    virtual void Sleep(int ms) = 0;

    // A modal message box over `parent`; returns when the user has dismissed it.
    // Input made on the program's windows meanwhile is dropped.
    virtual void ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) = 0;
    // Whether the message box draws every letter of `text` legibly. Where it
    // cannot (a box drawn with fonts that lack a script, or that cannot join or
    // turn letters right to left), the program shows the message in English.
    virtual bool BoxCanShow(const std::string& text) {
        (void)text;
        return true;
    }

    // The full path of the running program file.
    virtual std::string ProgramPath() = 0;

    // --- sound ---
    // Makes sure a working output device is open, opening one again when the last
    // was closed or lost; throws Error with the reason when none opens.
    virtual void PrepareSound() = 0;
    // Starts the clip from its beginning and returns at once, replacing anything playing.
    virtual void StartSound(const SoundClip& clip) = 0;
    // Silences the output at once. A device left silent for a quiet spell is
    // closed while the loop waits for events, so an idle program costs nothing.
    virtual void StopSound() = 0;
};

// The outer top-left corner that centres `outer` on `screen`: halves rounded down,
// never negative, so a window larger than the screen starts at its top-left corner.
constexpr Point CentredPlace(Size screen, Size outer) {
    const int x = (screen.width - outer.width) / 2;
    const int y = (screen.height - outer.height) / 2;
    return Point{x < 0 ? 0 : x, y < 0 ? 0 : y};
}

// The task-bar title the program gets without setting one: the program file's
// name without its folder, cut at its first full stop, every letter after the
// first in lower case ("/opt/countup/COUNTUP.bin" gives "Countup").
std::string TitleFromProgramPath(const std::string& path);

}  // namespace platform
