// A backend without a screen, for tests. Time is virtual: a wait or a timer
// moves the clock at once, so a one-second cue costs no real second. Input is
// scripted at virtual times; what the program shows, says and plays is recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/click_counter.h"
#include "platform/quiet_spell.h"

namespace platform {

class HeadlessBackend final : public Backend {
public:
    struct WindowState {
        WindowOptions options;
        bool visible = false;
        bool ever_shown = false;
        Point place{};  // outer top-left corner on the screen
        Bitmap screen;  // what has been presented
        int presents = 0;
        std::optional<Bitmap> icon;
    };
    struct Message {
        WindowHandle parent;
        std::string title;
        std::string text;
        std::int64_t at;
    };
    struct SoundCall {
        enum class Kind { Prepare, Start, Stop } kind;
        std::int64_t at;
        SoundClip clip;  // for Start
    };

    HeadlessBackend();

    // --- scripting ---
    void SetScreenSize(Size size) { screen_ = size; }
    void SetProgramPath(std::string path) { program_path_ = std::move(path); }
    // When set, opening a sound device fails with this text, as on a machine
    // without a sound card; a device already open goes on working.
    void SetSoundFailure(std::optional<std::string> text) { sound_failure_ = std::move(text); }
    // The open sound device goes away (a headset unplugged, the sound server
    // restarted); it plays nothing more, and the next PrepareSound opens another.
    void LoseSoundDevice() { device_lost_ = device_open_; }
    // When set, Present or WaitEvent fails with this text, as they do on a lost display.
    void SetPresentFailure(std::optional<std::string> text) { present_failure_ = std::move(text); }
    void SetWaitFailure(std::optional<std::string> text) { wait_failure_ = std::move(text); }

    // Input made at virtual time `at` (now when not given), in client coordinates
    // of `window`. Events must be posted in the order of their times.
    void PostMouseDown(WindowHandle window, Point pos, MouseButton button = MouseButton::Left,
                       std::optional<std::int64_t> at = {});
    void PostMouseUp(WindowHandle window, Point pos, MouseButton button = MouseButton::Left,
                     std::optional<std::int64_t> at = {});
    // A press and a release at the same point and time.
    void PostClick(WindowHandle window, Point pos, MouseButton button = MouseButton::Left,
                   std::optional<std::int64_t> at = {});
    void PostMouseMove(WindowHandle window, Point pos, std::optional<std::int64_t> at = {});
    // A key stroke, delivered to the window that has the keyboard at that time.
    void PostKey(KeyStroke key, std::optional<std::int64_t> at = {});
    void PostExpose(WindowHandle window, Rect area, std::optional<std::int64_t> at = {});
    void PostCloseRequest(WindowHandle window, std::optional<std::int64_t> at = {});
    // A screen reader or a switch puts the focus on control `index` of what was
    // last mirrored (and presses it, with `activate`), as a page's button does.
    void PostFocusControl(int index, bool activate, std::optional<std::int64_t> at = {});
    // The same from a page that still shows an older list: the control it
    // numbered `index`, whose centre was `centre`.
    void PostFocusControlAt(int index, Point centre, bool activate, std::optional<std::int64_t> at = {});

    // Makes the message box one that draws only simple scripts, as a box drawn
    // with plain fonts does; messages in other scripts then come in English.
    void SetBoxSimpleScriptsOnly(bool only) { box_simple_only_ = only; }

    // Called at the start of every Sleep, with the presented screen as it is then.
    std::function<void(int ms)> on_sleep;

    // --- observation ---
    const WindowState& Window(WindowHandle window) const;
    bool HasWindow(WindowHandle window) const { return windows_.count(window) != 0; }
    // Windows in stacking order, the front one last.
    const std::vector<WindowHandle>& Stacking() const { return stacking_; }
    WindowHandle Focused() const { return focused_; }
    std::vector<WindowHandle> VisibleWindows() const;
    const std::vector<Message>& Messages() const { return messages_; }
    const std::vector<SoundCall>& SoundCalls() const { return sounds_; }
    // When a sound device was opened and closed, in order.
    struct DeviceCall {
        enum class Kind { Open, Close } kind;
        std::int64_t at;
    };
    const std::vector<DeviceCall>& DeviceCalls() const { return device_calls_; }
    bool SoundDeviceOpen() const { return device_open_; }
    // Forgets the sound log, for sessions long enough that it would fill memory.
    void ClearSoundCalls() {
        sounds_.clear();
        device_calls_.clear();
    }
    bool HandCursor() const { return hand_; }
    // What the layer last said of the keyboard focus.
    const FocusView& Focus() const { return focus_; }
    struct Announcement {
        std::string words;
        std::int64_t at;
    };
    // What was given a screen reader to say, in order.
    const std::vector<Announcement>& Announcements() const { return announcements_; }
    // The groups of pictures each window shows now.
    const std::map<WindowHandle, std::vector<PictureGroup>>& PictureGroups() const { return picture_groups_; }
    std::size_t PendingEvents() const { return queue_.size(); }
    int WindowsCreated() const { return next_handle_ - 1; }

    // --- Backend ---
    WindowHandle CreateWindow(const WindowOptions& options) override;
    void DestroyWindow(WindowHandle window) override;
    void ShowWindow(WindowHandle window, std::optional<Point> place) override;
    void HideWindow(WindowHandle window) override;
    Size ScreenSize() override { return screen_; }
    Size OuterSize(WindowHandle window) override;
    void SetIcon(WindowHandle window, const Bitmap& icon) override;
    void Present(WindowHandle window, const Bitmap& pixels, const Rect& area) override;
    void SetHandCursor(bool hand) override { hand_ = hand; }
    void MirrorFocus(const FocusView& view) override { focus_ = view; }
    void Announce(const std::string& words) override { announcements_.push_back(Announcement{words, now_}); }
    void ShowPictureGroups(WindowHandle window, const std::vector<platform::PictureGroup>& groups) override {
        picture_groups_[window] = groups;
    }
    WaitResult WaitEvent(Event& out, std::optional<std::int64_t> deadline_ms) override;
    std::int64_t NowMs() override { return now_; }
    void Sleep(int ms) override;
    void ShowMessage(WindowHandle parent, const std::string& title, const std::string& text) override;
    bool BoxCanShow(const std::string& text) override;
    std::string ProgramPath() override { return program_path_; }
    void PrepareSound() override;
    void StartSound(const SoundClip& clip) override;
    void StopSound() override;

private:
    struct Queued {
        std::int64_t at;
        Event event;
    };
    void Post(Event event, std::optional<std::int64_t> at);
    // The clock moves to `ms`, closing a silent sound device on the way.
    void AdvanceTo(std::int64_t ms);
    void CloseSoundDevice(std::int64_t at);
    void Raise(WindowHandle window);
    WindowState& Mutable(WindowHandle window);

    Size screen_{1280, 1024};
    std::string program_path_ = "/opt/countup/countup";
    std::optional<std::string> sound_failure_;
    std::optional<std::string> present_failure_;
    std::optional<std::string> wait_failure_;
    std::int64_t now_ = 0;
    int next_handle_ = 1;
    std::map<WindowHandle, WindowState> windows_;
    std::vector<WindowHandle> stacking_;
    WindowHandle focused_ = kNoWindow;
    std::vector<Queued> queue_;
    std::vector<Message> messages_;
    std::vector<SoundCall> sounds_;
    std::vector<DeviceCall> device_calls_;
    bool device_open_ = false;
    bool device_lost_ = false;
    QuietSpell quiet_;
    bool hand_ = false;
    FocusView focus_;
    std::vector<Announcement> announcements_;
    std::map<WindowHandle, std::vector<platform::PictureGroup>> picture_groups_;

    ClickCounter click_counter_;
    bool box_simple_only_ = false;
};

}  // namespace platform
