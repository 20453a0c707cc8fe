// The application: the set of windows, the single-threaded event loop, the timers
// and the default error handler.
//
// One loop turn: wait for an event or the next timer, handle every queued input
// event in the order it came, then run pending paints, then due timers, then send
// what was drawn to the screen. So a paint always comes before a timer tick, and
// input that arrives while a handler holds the thread is handled afterwards, in order.
//
// A failure inside a handler is shown in a message box and the loop goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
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
        T* form = new T(*this);
        reference = form;
        Adopt(form, [&reference] { reference = nullptr; });
        form->FormCreate();
    }

    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    Form* ActiveForm() const { return active_; }
    const std::vector<Form*>& Forms() const { return forms_; }
    // The title of the program's task-bar entry and of its message boxes.
    const std::string& Title() const { return title_; }

    // Shows the main window, runs the loop until it is closed, then destroys the
    // windows (the last created first). Returns the exit code.
    int Run();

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

    // The default handler: a message box with the error's text.
    void ShowException(const std::exception& error);
    void ShowMessage(const std::string& text);

private:
    friend class Form;
    friend class Timer;
    void Adopt(Form* form, std::function<void()> forget);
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

    Backend& backend_;
    std::string title_;
    std::vector<Form*> forms_;
    std::vector<std::function<void()>> forget_;  // clears each window's program-wide reference
    std::vector<Form*> stacking_;                // shown windows, the front one last
    std::vector<Timer*> timers_;
    Form* active_ = nullptr;
    Form* hand_form_ = nullptr;
    bool hand_cursor_ = false;
    bool terminated_ = false;
};

}  // namespace platform
