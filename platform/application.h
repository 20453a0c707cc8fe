// The application: the set of windows, the single-threaded event loop, the timers
// and the default error handler.
//
// One loop turn: wait for an event or the next timer, handle every queued input
// event in the order it came, then run pending paints, then due timers, then send
// what was drawn to the screen. So a paint always comes before a timer tick, and
// input that arrives while a handler holds the thread is handled afterwards, in order.
//
// A failure inside a handler is shown in a message box and the loop goes on. A
// failure anywhere else (start-up, showing the pixels, waiting for input) ends
// the program through Fail: its text in a message box, then exit code 1.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/catalogue.h"
#include "platform/focus_layer.h"
#include "platform/form.h"

namespace platform {

class Timer;

class Application {
public:
    explicit Application(Backend& backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Backend& GetBackend() { return backend_; }

    // Creates a window of class T, sets the program-wide reference to it, then runs
    // its creation handler. The first window created is the main window.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>(*this);
        reference = form.get();
        Adopt(std::move(form), [&reference] { reference = nullptr; });
        reference->FormCreate();
    }

    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    Form* ActiveForm() const { return active_; }
    // The windows in the order they were created.
    std::vector<Form*> Forms() const;
    // The title of the program's task-bar entry and of its message boxes.
    const std::string& Title() const { return title_; }
    // The full path of the running program file, as the system reported it at start.
    const std::string& ExeName() const { return exe_name_; }

    // Shows the main window, runs the loop until it is closed, then destroys the
    // windows (the last created first). Returns the exit code: 0, or what Fail
    // returns when something outside a handler failed.
    int Run();
    // The end of every failure no handler caught: the error's text in a message
    // box, then the exit code to end with (1). Draws nothing first, since drawing
    // may be what failed; a box that cannot open leaves the text on stderr.
    int Fail(const std::exception& error) noexcept;

    // Pieces of Run, for tests that drive the loop step by step.
    void ShowMainForm();
    // Handles everything due now without waiting for anything that is not.
    void ProcessMessages();
    // Loop turns until the clock reaches `until_ms` (or the loop ends).
    void RunUntil(std::int64_t until_ms);
    // Loop turns until nothing more will come (headless) or the loop ends.
    void RunUntilIdle();
    void DestroyForms();
    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }

    // Holds the thread for `ms` after sending what was drawn to the screen.
    void Wait(int ms);
    // Sends what every shown window drew since the last time to the screen.
    void PresentAll();

    // The language of the messages; English until set. Set once, before the
    // windows are created; the catalogue's bytes must outlive the application.
    void SetCatalogue(Catalogue catalogue) { catalogue_ = std::move(catalogue); }
    const Catalogue& Texts() const { return catalogue_; }

    // The default handler: a message box with the error's text, in the
    // program's language where the box can show it.
    void ShowException(const std::exception& error);
    void ShowMessage(const std::string& text);

private:
    friend class Form;
    friend class Timer;
    void Adopt(std::unique_ptr<Form> form, std::function<void()> forget);
    void Activate(Form* form);
    void FormHidden(Form* form);
    void AddTimer(Timer* timer);
    void RemoveTimer(Timer* timer);
    // One loop turn; false once the loop has ended or (headless) has nothing left.
    bool Turn(std::optional<std::int64_t> stop_at);
    void Dispatch(const Event& event);
    void PaintAll();
    void FireDueTimers();
    Form* FormOf(WindowHandle handle) const;
    template <class F>
    void Guarded(F&& handler);
    // What a box says about `error`, in the language it can show.
    std::string TextOf(const std::exception& error);
    // What the box that ends the program after `error` says.
    std::string StopText(const std::exception& error);

    Backend& backend_;
    FocusLayer focus_{*this};
    FocusView mirrored_;  // what the backend was last told of the focus
    std::string exe_name_;
    std::string title_;
    Catalogue catalogue_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::function<void()>> forget_;  // clears each window's program-wide reference
    std::vector<Form*> stacking_;                // shown windows, the front one last
    std::vector<Timer*> timers_;
    Form* active_ = nullptr;
    Form* hand_form_ = nullptr;
    bool hand_cursor_ = false;
    bool terminated_ = false;
    bool failed_ = false;
};

}  // namespace platform
