/*
 * Keeps windows, their presented pixels, an event queue and a virtual clock in memory, so the
 * program runs with no screen. Posted input is kept in time order; WaitEvent takes the earliest
 * event that is due, moves the clock to its time, raises a window pressed while visible and gives
 * key strokes to the focused window. Stacking order and the focused window change together through
 * Raise, HideWindow and DestroyWindow. Sound calls are recorded, and the device is closed once the
 * clock passes the close time that quiet_ reports.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/box_text.h"
#include "platform/error.h"

namespace platform {

HeadlessBackend::HeadlessBackend() = default;

// An unknown handle throws instead of making an entry, so a call on a destroyed window fails at
// once.
HeadlessBackend::WindowState& HeadlessBackend::Mutable(WindowHandle window) {
    auto it = windows_.find(window);
    if (it == windows_.end()) throw Error("no such window");
    return it->second;
}

const HeadlessBackend::WindowState& HeadlessBackend::Window(WindowHandle window) const {
    auto it = windows_.find(window);
    if (it == windows_.end()) throw Error("no such window");
    return it->second;
}

// stacking_ runs from back to front, since Raise appends the raised window.
std::vector<WindowHandle> HeadlessBackend::VisibleWindows() const {
    std::vector<WindowHandle> out;
    for (WindowHandle w : stacking_)
        if (windows_.at(w).visible) out.push_back(w);
    return out;
}

// The screen starts black at the client size; Present copies only inside it, so a canvas larger
// than that is cut at the client edge.
WindowHandle HeadlessBackend::CreateWindow(const WindowOptions& options) {
    const WindowHandle handle = next_handle_++;
    WindowState state;
    state.options = options;
    state.screen = Bitmap(options.client.width, options.client.height, kBlack);
    windows_.emplace(handle, std::move(state));
    return handle;
}

// Focus drops to no window here, unlike HideWindow, which passes it on.
void HeadlessBackend::DestroyWindow(WindowHandle window) {
    windows_.erase(window);
    picture_groups_.erase(window);
    std::erase(stacking_, window);
    if (focused_ == window) focused_ = kNoWindow;
}

void HeadlessBackend::Raise(WindowHandle window) {
    std::erase(stacking_, window);
    stacking_.push_back(window);
    focused_ = window;
}

void HeadlessBackend::ShowWindow(WindowHandle window, std::optional<Point> place) {
    WindowState& w = Mutable(window);
    if (place) w.place = *place;
    w.visible = true;
    w.ever_shown = true;
    Raise(window);
}

// The focus passes to the topmost window still visible, or to none when no window is visible.
void HeadlessBackend::HideWindow(WindowHandle window) {
    Mutable(window).visible = false;
    if (focused_ != window) return;
    focused_ = kNoWindow;
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
        if (windows_.at(*it).visible) {
            focused_ = *it;
            break;
        }
}

Size HeadlessBackend::OuterSize(WindowHandle window) {
    // No window manager here, so a frame takes no room.
    return Window(window).options.client;
}

void HeadlessBackend::SetIcon(WindowHandle window, const Bitmap& icon) { Mutable(window).icon = icon; }

// The area is clipped to both bitmaps; presents counts every call, even one whose part is empty.
void HeadlessBackend::Present(WindowHandle window, const Bitmap& pixels, const Rect& area) {
    if (present_failure_) throw Error(*present_failure_);
    WindowState& w = Mutable(window);
    const Rect part = area.Intersect(pixels.Bounds()).Intersect(w.screen.Bounds());
    for (int y = part.top; y < part.bottom; ++y)
        std::copy(pixels.Row(y) + part.left, pixels.Row(y) + part.right, w.screen.MutableRow(y) + part.left);
    ++w.presents;
}

// With queued times 5, 10, 10, an event posted for 10 goes after both tens.
void HeadlessBackend::Post(Event event, std::optional<std::int64_t> at) {
    const std::int64_t when = at.value_or(now_);
    // Keep the queue ordered by time; equal times keep the order of posting.
    auto it =
        std::upper_bound(queue_.begin(), queue_.end(), when, [](std::int64_t t, const Queued& q) { return t < q.at; });
    queue_.insert(it, Queued{when, event});
}

void HeadlessBackend::PostMouseDown(WindowHandle window, Point pos, MouseButton button,
                                    std::optional<std::int64_t> at) {
    const std::int64_t when = at.value_or(now_);
    // The virtual clock is cut to the 32 bits a window system stamps presses with.
    const int clicks = click_counter_.Count(Press{window, button, pos, static_cast<std::uint32_t>(when)});
    Post(Event{.kind = Event::Kind::MouseDown, .window = window, .pos = pos, .button = button, .clicks = clicks}, when);
}

void HeadlessBackend::PostMouseUp(WindowHandle window, Point pos, MouseButton button, std::optional<std::int64_t> at) {
    Post(Event{.kind = Event::Kind::MouseUp, .window = window, .pos = pos, .button = button}, at);
}

void HeadlessBackend::PostClick(WindowHandle window, Point pos, MouseButton button, std::optional<std::int64_t> at) {
    // Both halves share one time, so the equal-time rule keeps the release after the press.
    PostMouseDown(window, pos, button, at);
    PostMouseUp(window, pos, button, at);
}

void HeadlessBackend::PostMouseMove(WindowHandle window, Point pos, std::optional<std::int64_t> at) {
    Post(Event{.kind = Event::Kind::MouseMove, .window = window, .pos = pos}, at);
}

void HeadlessBackend::PostKey(KeyStroke key, std::optional<std::int64_t> at) {
    // Delivered to whichever window has the keyboard when it is handled.
    const std::int64_t when = at.value_or(now_);
    // The window is left empty here and filled from focused_ when the stroke is taken.
    Post(Event{.kind = Event::Kind::Key, .window = kNoWindow, .key = key, .time_ms = static_cast<std::uint32_t>(when)},
         when);
}

void HeadlessBackend::PostExpose(WindowHandle window, Rect area, std::optional<std::int64_t> at) {
    Post(Event{.kind = Event::Kind::Expose, .window = window, .area = area}, at);
}

void HeadlessBackend::PostCloseRequest(WindowHandle window, std::optional<std::int64_t> at) {
    Post(Event{.kind = Event::Kind::CloseRequest, .window = window}, at);
}

void HeadlessBackend::PostFocusControl(int index, bool activate, std::optional<std::int64_t> at) {
    // The control as the page knows it: by its place in the list and its centre.
    Point centre{};
    // An index outside the listed controls is posted unchanged, with a centre of (0, 0).
    if (index >= 0 && index < static_cast<int>(focus_.controls.size())) {
        const Rect& r = focus_.controls[static_cast<std::size_t>(index)].bounds;
        centre = Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    PostFocusControlAt(index, centre, activate, at);
}

// A caller may give a centre that no longer matches the index, as a page with an old numbering
// would.
void HeadlessBackend::PostFocusControlAt(int index, Point centre, bool activate, std::optional<std::int64_t> at) {
    const std::int64_t when = at.value_or(now_);
    Post(Event{.kind = Event::Kind::FocusControl,
               .window = focus_.window,
               .pos = centre,
               .time_ms = static_cast<std::uint32_t>(when),
               .control = index,
               .activate = activate},
         when);
}

WaitResult HeadlessBackend::WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) {
    if (wait_failure_) throw Error(*wait_failure_);
    // An event is taken when it is due, when there is no deadline, or when it falls before the
    // deadline. Example: with the clock at 100, the front event at 300 and a deadline of 250,
    // nothing is taken and the clock moves to 250.
    if (!queue_.empty() && (queue_.front().at <= now_ || !deadline_ms || queue_.front().at <= *deadline_ms)) {
        AdvanceTo(std::max(now_, queue_.front().at));
        out = queue_.front().event;
        queue_.erase(queue_.begin());
        // A press on a window brings it to the front and gives it the keyboard.
        if (out.kind == Event::Kind::MouseDown && windows_.count(out.window) && windows_.at(out.window).visible)
            Raise(out.window);
        if (out.kind == Event::Kind::Key) out.window = focused_;
        return WaitResult::Event;
    }
    // Nothing will come: the clock stays, and a silent device stays open with it.
    if (!deadline_ms) return WaitResult::Idle;
    // max keeps the clock from going back when the deadline has already passed.
    AdvanceTo(std::max(now_, *deadline_ms));
    return WaitResult::Timeout;
}

void HeadlessBackend::Sleep(int ms) {
    if (on_sleep) on_sleep(ms);
    AdvanceTo(now_ + ms);
}

void HeadlessBackend::AdvanceTo(std::int64_t ms) {
    // The close is recorded at the time quiet_ gave, not at the later time the clock jumps to.
    if (const auto close_at = quiet_.CloseAt(); close_at && *close_at <= ms) CloseSoundDevice(*close_at);
    now_ = ms;
}

void HeadlessBackend::CloseSoundDevice(std::int64_t at) {
    // quiet_ is told even when no device is open, so a stale close time does not fire again.
    quiet_.Closed();
    if (!device_open_) return;
    device_calls_.push_back(DeviceCall{DeviceCall::Kind::Close, at});
    device_open_ = false;
    device_lost_ = false;
}

// Any text can show unless box_simple_only_ limits boxes to simple scripts.
bool HeadlessBackend::BoxCanShow(const std::string& text) { return !box_simple_only_ || SimpleScriptsOnly(text); }

void HeadlessBackend::ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) {
    messages_.push_back(Message{parent, title, text, now_});
    // The box is modal: input made on our windows while it was up goes nowhere.
    std::erase_if(queue_, [this](const Queued& q) {
        const auto k = q.event.kind;
        const bool input = k == Event::Kind::MouseDown || k == Event::Kind::MouseUp || k == Event::Kind::MouseMove ||
                           k == Event::Kind::Key;
        return input && q.at <= now_;
    });
}

void HeadlessBackend::PrepareSound() {
    sounds_.push_back(SoundCall{SoundCall::Kind::Prepare, now_, {}});
    // A lost device is closed and then opened again; sound_failure_ throws only when the device
    // has to be opened.
    if (device_lost_) CloseSoundDevice(now_);
    if (device_open_) return;
    if (sound_failure_) throw Error(*sound_failure_);
    device_calls_.push_back(DeviceCall{DeviceCall::Kind::Open, now_});
    device_open_ = true;
}

void HeadlessBackend::StartSound(const SoundClip& clip) {
    sounds_.push_back(SoundCall{SoundCall::Kind::Start, now_, clip});
    quiet_.Sounding();
}

void HeadlessBackend::StopSound() {
    sounds_.push_back(SoundCall{SoundCall::Kind::Stop, now_, {}});
    // Silence counts towards closing only while the device is open.
    if (device_open_) quiet_.Silent(now_);
}

}  // namespace platform
