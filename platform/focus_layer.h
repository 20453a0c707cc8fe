// Keyboard and switch access to every window, the way a toolkit gives its
// buttons a focus, below the windows: they keep their hot zones, handlers and
// painting, and only say in which order Tab visits their zones and what each is
// called.
//
// - Tab and Shift+Tab move the focus through the controls of the window that
//   takes the keys, in its reading order, round from the last to the first.
//   Tab types no character, so it changes nothing a child gets by pressing keys
//   at random.
// - Enter and Space on the focused control are a click on it: the same
//   handlers, the same cue, and the same double-click rule (two quick presses
//   act once, a third acts again), counted from the times the system stamped
//   on the strokes. Only then are they not typed characters; every other key
//   keeps its meaning.
// - Before the first Tab there is no focus and nothing is drawn. A mouse press
//   (or a touch) hides the ring and gives Enter and Space back as characters;
//   the next Tab shows the ring again where it was.
// - A window whose background click does something right now (a solved sum
//   waiting for the next) offers its background as the first control, and the
//   focus goes to it by itself: Enter or Space there is that background click,
//   so a keyboard or a two-switch user goes on as a child with a mouse does.
//   When the background has nothing more to do, the focus goes back to the
//   control it came from.
// - A framed window's own close is drawn by the window manager, out of the
//   program's reach; while the ring is shown the layer puts a close mark of its
//   own in the window's corner and stands the ring on it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/click_counter.h"
#include "platform/geometry.h"

namespace platform {

class Application;
class Form;
class HotZone;

// Where the ring stands on a window, and whether it stands on the layer's own close mark.
struct FocusMark {
    Rect control;
    bool close_mark = false;
    friend bool operator==(const FocusMark&, const FocusMark&) = default;
};

class FocusLayer {
public:
    // The close mark of a framed window: a 32-pixel square by its top-left
    // corner, where the window shows nothing of its own.
    static constexpr Rect kFrameClose = Rect::FromSize(10, 10, 32, 32);

    explicit FocusLayer(Application& app) : app_(app) {}

    // A key stroke for `form`, the window that takes the keys. True when the
    // layer takes it (Tab; Enter or Space on the focused control): it is then
    // no typed character, and `act` holds the click to run, if any.
    bool TakeKey(Form& form, const Event& event, std::function<void()>& act);
    // Assistive technology put the focus on control `event.control` of `form`
    // (as Update listed them; `event.pos` is its centre) and, with
    // `event.activate`, pressed it: the same as Tabs to it and then Enter,
    // double-click rule and all. `act` as for TakeKey. A control of -1: the
    // focus left them all for something else, and the ring goes as after a click.
    void FocusControl(Form& form, const Event& event, std::function<void()>& act);
    // A press of the mouse (or a touch) on any window.
    void PointerPressed() { ring_ = false; }
    // A window shown anew: the keyboard starts again at its first control.
    void Shown(const Form& form) { state_.erase(&form); }
    // Brings the focus up to date with what the windows show now, and says
    // what it is for a backend to mirror.
    FocusView Update();
    // Where the ring is drawn on `form` as of the last Update; nothing when none.
    std::optional<FocusMark> MarkOn(const Form& form) const;

private:
    enum class Kind { Zone, Background, FrameClose };
    struct Stop {
        Kind kind = Kind::Zone;
        HotZone* zone = nullptr;
        Rect bounds;
    };
    struct Target {
        Kind kind = Kind::Zone;
        HotZone* zone = nullptr;
        friend bool operator==(const Target&, const Target&) = default;
    };
    struct WindowFocus {
        std::optional<Target> current;
        // Where the focus was when the background took it.
        std::optional<Target> before_background;
        bool background_offered = false;
    };

    static std::vector<Stop> StopsOf(const Form& form);
    // Enter or Space on stop `at` of `stops`, pressed at `time_ms`.
    void PressStop(Form& form, const std::vector<Stop>& stops, int at, std::uint32_t time_ms,
                   std::function<void()>& act);
    static int IndexOf(const std::optional<Target>& target, const std::vector<Stop>& stops);
    // Follows the background as it comes and goes; returns the stops of `form`.
    std::vector<Stop> Refresh(const Form& form);
    ControlView ViewOf(const Form& form, const Stop& stop) const;

    Application& app_;
    bool ring_ = false;
    std::map<const Form*, WindowFocus> state_;
    ClickCounter presses_;
    const Form* ring_form_ = nullptr;
    FocusMark ring_mark_;
};

}  // namespace platform
