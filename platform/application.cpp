#include "platform/application.h"

#include <algorithm>
#include <cstdio>

#include "platform/timer.h"

namespace platform {

Application::Application(Backend& backend)
    : backend_(backend), exe_name_(backend.ProgramPath()), title_(TitleFromProgramPath(exe_name_)) {}

Application::~Application() { DestroyForms(); }

void Application::Adopt(std::unique_ptr<Form> form, std::function<void()> forget) {
    forms_.push_back(std::move(form));
    forget_.push_back(std::move(forget));
}

std::vector<Form*> Application::Forms() const {
    std::vector<Form*> forms;
    for (const auto& form : forms_) forms.push_back(form.get());
    return forms;
}

void Application::DestroyForms() {
    for (const auto& form : forms_) form->Hide();
    // The last created goes first, so a window may rely on the ones made before it.
    while (!forms_.empty()) {
        Form* form = forms_.back().get();
        Guarded([form] { form->FormDestroy(); });
        forget_.back()();
        forget_.pop_back();
        std::erase(stacking_, form);
        if (active_ == form) active_ = nullptr;
        if (hand_form_ == form) hand_form_ = nullptr;
        forms_.pop_back();
    }
}

void Application::Activate(Form* form) {
    std::erase(stacking_, form);
    stacking_.push_back(form);
    active_ = form;
}

void Application::FormHidden(Form* form) {
    std::erase(stacking_, form);
    if (active_ != form) return;
    active_ = stacking_.empty() ? nullptr : stacking_.back();
    // The window now in front takes the keys. A window manager hands them on
    // by itself; without one the keyboard would be left with no window, and a
    // child who closed the exercise with Enter could not go on with Tab.
    if (!terminated_ && active_ && active_->Visible()) backend_.ShowWindow(active_->Handle(), std::nullopt);
}

void Application::AddTimer(Timer* timer) { timers_.push_back(timer); }

void Application::RemoveTimer(Timer* timer) { std::erase(timers_, timer); }

Form* Application::FormOf(WindowHandle handle) const {
    if (handle == kNoWindow) return nullptr;
    for (const auto& form : forms_)
        if (form->Handle() == handle) return form.get();
    return nullptr;
}

template <class F>
void Application::Guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void Application::ShowException(const std::exception& error) { ShowMessage(TextOf(error)); }

std::string Application::StopText(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    const auto in = [&](const Catalogue& catalogue) {
        std::string reason = ours && ours->ForPeople() ? ours->ForPeople()->In(catalogue) : error.what();
        // What failed here was not foreseen, so its own words are technical; a
        // parent is told around them what to do.
        // TRANSLATORS: The last message box before the program ends after a
        // fault; {reason} stays in English, it is for whoever mends it.
        return Message{N_("Something went wrong, and {program} has to stop: {reason}\n\n"
                          "Start {program} again. If this message comes back, install {program} again."),
                       {{"program", title_}, {"reason", std::move(reason)}}}
            .In(catalogue);
    };
    std::string translated = in(catalogue_);
    return backend_.BoxCanShow(translated) ? translated : in(Catalogue());
}

std::string Application::TextOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    if (ours == nullptr || !ours->ForPeople()) return error.what();
    const std::string translated = ours->ForPeople()->In(catalogue_);
    return backend_.BoxCanShow(translated) ? translated : ours->ForPeople()->InEnglish();
}

void Application::ShowMessage(const std::string& text) {
    // After a failure the screen may be what failed; the box goes up without it.
    if (!failed_) PresentAll();
    Form* parent = active_ ? active_ : MainForm();
    backend_.ShowMessage(parent ? parent->Handle() : kNoWindow, title_, text);
}

void Application::ShowMainForm() {
    if (Form* main = MainForm()) main->Show();
}

int Application::Run() {
    try {
        ShowMainForm();
        while (!terminated_ && Turn(std::nullopt)) {}
    } catch (const std::exception& error) {
        return Fail(error);
    }
    DestroyForms();
    return 0;
}

int Application::Fail(const std::exception& error) noexcept {
    terminated_ = true;
    failed_ = true;
    try {
        Form* parent = active_ ? active_ : MainForm();
        backend_.ShowMessage(parent ? parent->Handle() : kNoWindow, title_, StopText(error));
    } catch (const std::exception& box_error) {
        std::fprintf(stderr, "%s: %s (%s)\n", title_.c_str(), error.what(), box_error.what());
    }
    return 1;
}

void Application::ProcessMessages() { Turn(backend_.NowMs()); }

void Application::RunUntil(std::int64_t until_ms) {
    while (!terminated_ && backend_.NowMs() < until_ms && Turn(until_ms)) {}
    // What the last wait brought, and what is due at the very end, is handled too.
    if (!terminated_) Turn(backend_.NowMs());
}

void Application::RunUntilIdle() {
    while (!terminated_ && Turn(std::nullopt)) {}
    PresentAll();
}

bool Application::Turn(std::optional<std::int64_t> stop_at) {
    // Everything that queued up goes first, in its order; then pending paints,
    // then due timers, and only then does the loop wait for more.
    Event event;
    while (!terminated_ && backend_.WaitEvent(event, backend_.NowMs()) == WaitResult::Event) Dispatch(event);
    if (terminated_) return false;
    PaintAll();
    FireDueTimers();
    PresentAll();
    if (terminated_) return false;

    std::optional<std::int64_t> deadline = stop_at;
    for (const Timer* timer : timers_)
        if (timer->Enabled() && (!deadline || timer->due_ms_ < *deadline)) deadline = timer->due_ms_;
    const WaitResult result = backend_.WaitEvent(event, deadline);
    if (result == WaitResult::Idle) return false;
    if (result == WaitResult::Event) Dispatch(event);
    return !terminated_;
}

void Application::Dispatch(const Event& event) {
    Form* form = FormOf(event.window);
    switch (event.kind) {
        case Event::Kind::MouseDown:
            if (!form || !form->Visible()) return;
            // A window manager brings the window clicked on to the front; with
            // none running nothing else would, and it would stay under the others.
            if (stacking_.empty() || stacking_.back() != form) backend_.ShowWindow(form->Handle(), std::nullopt);
            Activate(form);
            focus_.PointerPressed();
            Guarded([&] { form->MouseDown(event.button, event.pos, event.clicks); });
            break;
        case Event::Kind::MouseUp:
            if (!form) return;
            Guarded([&] { form->MouseUp(event.button, event.pos); });
            break;
        case Event::Kind::MouseMove: {
            const bool hand = form && form->Visible() && form->HandOver(event.pos);
            if (hand != hand_cursor_) {
                hand_cursor_ = hand;
                backend_.SetHandCursor(hand);
            }
            break;
        }
        case Event::Kind::Key: {
            Form* target = form && form->Visible() ? form : active_;
            if (!target || !target->Visible()) return;
            std::function<void()> click;
            if (focus_.TakeKey(*target, event, click)) {
                if (click) Guarded(click);
                return;
            }
            const std::optional<char32_t> typed = TypedChar(event.key);
            if (!typed) return;
            char32_t key = *typed;
            Guarded([&] { target->FormKeyPress(key); });
            break;
        }
        case Event::Kind::Expose:
            if (!form) return;
            if (event.area.Empty())
                form->Invalidate();
            else
                form->Invalidate(event.area);
            break;
        case Event::Kind::CloseRequest:
            if (form) Guarded([&] { form->Close(); });
            break;
        case Event::Kind::FocusControl: {
            Form* target = form && form->Visible() ? form : active_;
            if (!target || !target->Visible()) return;
            std::function<void()> click;
            focus_.FocusControl(*target, event, click);
            if (click) Guarded(click);
            break;
        }
        case Event::Kind::Quit: Terminate(); break;
    }
}

void Application::PaintAll() {
    for (const auto& form : forms_) Guarded([&form] { form->Paint(); });
}

void Application::FireDueTimers() {
    const std::int64_t now = backend_.NowMs();
    const std::vector<Timer*> timers = timers_;
    for (Timer* timer : timers) {
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        if (!timer->Enabled() || timer->due_ms_ > now) continue;
        timer->due_ms_ = now + timer->Interval();
        if (timer->OnTimer) Guarded([timer] { timer->OnTimer(); });
        if (terminated_) return;
    }
}

void Application::PresentAll() {
    FocusView view = focus_.Update();
    if (!(view == mirrored_)) {
        mirrored_ = std::move(view);
        backend_.MirrorFocus(mirrored_);
    }
    for (const auto& form : forms_) form->Present();
}

void Application::Wait(int ms) {
    PresentAll();
    backend_.Sleep(ms);
}

}  // namespace platform
