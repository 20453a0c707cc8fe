#include "platform/focus_layer.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/hot_zone.h"

namespace platform {

namespace {

Point CentreOf(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

bool PressesControl(const KeyStroke& key) {
    return key.special == SpecialKey::Enter || (key.special == SpecialKey::None && key.text == U' ');
}

}  // namespace

std::vector<FocusLayer::Stop> FocusLayer::StopsOf(const Form& form) {
    std::vector<Stop> stops;
    if (const std::optional<Form::BackgroundStop> background = form.BackgroundTarget())
        stops.push_back(Stop{Kind::Background, nullptr, background->bounds});
    for (HotZone* zone : form.ReadingOrder())
        if (zone->Visible()) stops.push_back(Stop{Kind::Zone, zone, zone->Bounds()});
    if (form.Kind() == FormKind::Framed) stops.push_back(Stop{Kind::FrameClose, nullptr, kFrameClose});
    return stops;
}

int FocusLayer::IndexOf(const std::optional<Target>& target, const std::vector<Stop>& stops) {
    if (!target) return -1;
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (Target{stops[i].kind, stops[i].zone} == *target) return static_cast<int>(i);
    return -1;
}

std::vector<FocusLayer::Stop> FocusLayer::Refresh(const Form& form) {
    std::vector<Stop> stops = StopsOf(form);
    WindowFocus& focus = state_[&form];
    const bool offered = !stops.empty() && stops.front().kind == Kind::Background;
    if (offered && !focus.background_offered) {
        if (focus.current && focus.current->kind != Kind::Background) focus.before_background = focus.current;
        focus.current = Target{Kind::Background, nullptr};
    } else if (!offered && focus.background_offered) {
        if (focus.current && focus.current->kind == Kind::Background) focus.current = focus.before_background;
        focus.before_background.reset();
    }
    focus.background_offered = offered;
    // A zone that was hidden meanwhile holds the focus no longer.
    if (IndexOf(focus.current, stops) < 0) focus.current.reset();
    // A keyboard user who comes to a window shown anew starts at its first control.
    if (ring_ && !focus.current && !stops.empty()) focus.current = Target{stops.front().kind, stops.front().zone};
    return stops;
}

bool FocusLayer::TakeKey(Form& form, const Event& event, std::function<void()>& act) {
    const KeyStroke& key = event.key;
    if (key.alt) return false;
    if (key.special == SpecialKey::Tab) {
        const std::vector<Stop> stops = Refresh(form);
        if (stops.empty()) return true;
        WindowFocus& focus = state_[&form];
        const int count = static_cast<int>(stops.size());
        int at = IndexOf(focus.current, stops);
        if (at < 0) {
            at = key.shift ? count - 1 : 0;
        } else if (ring_) {
            at = (at + (key.shift ? count - 1 : 1)) % count;
        }
        // The first Tab after a click only shows the ring again where it was.
        ring_ = true;
        focus.current = Target{stops[static_cast<std::size_t>(at)].kind, stops[static_cast<std::size_t>(at)].zone};
        return true;
    }
    if (!ring_ || !PressesControl(key)) return false;
    const std::vector<Stop> stops = Refresh(form);
    const int at = IndexOf(state_[&form].current, stops);
    if (at < 0) return false;
    // A held key presses its control once.
    if (key.repeat) return true;
    PressStop(form, stops, at, event.time_ms, act);
    return true;
}

void FocusLayer::FocusControl(Form& form, const Event& event, std::function<void()>& act) {
    // The focus left every control for something else of the page: as after a
    // click, the ring goes until the focus comes back.
    if (event.control < 0) {
        ring_ = false;
        return;
    }
    const std::vector<Stop> stops = Refresh(form);
    // The page numbered the controls as they were when it was last told; a
    // control that came or went since (the reward's "next sum") moves the
    // others, so the control is known by its place as well, and a press meant
    // for a control no longer there is dropped rather than given to another.
    int at = event.control;
    const auto here = [&](int i) {
        return i >= 0 && i < static_cast<int>(stops.size()) &&
               CentreOf(stops[static_cast<std::size_t>(i)].bounds) == event.pos;
    };
    if (!here(at)) {
        at = -1;
        for (int i = 0; i < static_cast<int>(stops.size()) && at < 0; ++i)
            if (here(i)) at = i;
    }
    if (at < 0) return;
    const Stop& stop = stops[static_cast<std::size_t>(at)];
    state_[&form].current = Target{stop.kind, stop.zone};
    ring_ = true;
    if (event.activate) PressStop(form, stops, at, event.time_ms, act);
}

void FocusLayer::PressStop(Form& form, const std::vector<Stop>& stops, int at, std::uint32_t time_ms,
                           std::function<void()>& act) {
    const Stop stop = stops[static_cast<std::size_t>(at)];
    const Point centre = CentreOf(stop.bounds);
    const int clicks = presses_.Count(Press{form.Handle(), MouseButton::Left, centre, time_ms});
    // An even count is the second press of a double click: a press, but no click.
    const bool click = clicks % 2 == 1;
    Form* target = &form;
    switch (stop.kind) {
        case Kind::Zone:
            act = [zone = stop.zone, centre, click] {
                if (zone->OnMouseDown) zone->OnMouseDown(MouseButton::Left, centre);
                if (click && zone->OnClick) zone->OnClick();
                if (zone->OnMouseUp) zone->OnMouseUp(MouseButton::Left, centre);
            };
            break;
        case Kind::Background:
            if (click) act = [target] { target->FormClick(); };
            break;
        case Kind::FrameClose:
            if (click) act = [target] { target->Close(); };
            break;
    }
}

ControlView FocusLayer::ViewOf(const Form& form, const Stop& stop) const {
    const Catalogue& texts = app_.Texts();
    ControlView view;
    view.bounds = stop.bounds;
    switch (stop.kind) {
        case Kind::Zone:
            view.name = texts.Translate(stop.zone->Name());
            view.role = stop.zone->Role();
            view.pressed = stop.zone->Role() == ControlRole::ToggleButton && stop.zone->Pressed && stop.zone->Pressed();
            break;
        case Kind::Background: view.name = texts.Translate(form.BackgroundTarget()->name); break;
        case Kind::FrameClose:
            // TRANSLATORS: The name a screen reader gives the button that closes a
            // window (the subtraction window's own close, the cross on the
            // exercise screen). Lower case, as a button's name is read.
            view.name = texts.Translate(NC_("control", "close"));
            break;
    }
    return view;
}

FocusView FocusLayer::Update() {
    FocusView view;
    ring_form_ = nullptr;
    Form* form = app_.ActiveForm();
    if (form == nullptr || !form->Visible()) return view;
    const std::vector<Stop> stops = Refresh(*form);
    view.window = form->Handle();
    view.ring = ring_;
    for (const Stop& stop : stops) view.controls.push_back(ViewOf(*form, stop));
    const int at = IndexOf(state_[form].current, stops);
    if (ring_ && at >= 0) {
        view.focused = at;
        const Stop& stop = stops[static_cast<std::size_t>(at)];
        ring_form_ = form;
        ring_mark_ = FocusMark{stop.bounds, stop.kind == Kind::FrameClose};
    }
    return view;
}

std::optional<FocusMark> FocusLayer::MarkOn(const Form& form) const {
    if (ring_form_ != &form) return std::nullopt;
    return ring_mark_;
}

}  // namespace platform
