#include "platform/sdl/sdl_input.h"

#include <algorithm>

namespace platform {

namespace {

std::optional<MouseButton> ButtonOf(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        default: return std::nullopt;
    }
}

// Keys that never type through a text event; every other key does, or is Other.
SpecialKey SpecialOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB: return SpecialKey::Tab;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return SpecialKey::Enter;
        case SDLK_ESCAPE: return SpecialKey::Escape;
        case SDLK_BACKSPACE: return SpecialKey::Backspace;
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_UP:
        case SDLK_DOWN: return SpecialKey::Arrow;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_SCROLLLOCK: return SpecialKey::Modifier;
        default: break;
    }
    if ((key >= SDLK_F1 && key <= SDLK_F12) || (key >= SDLK_F13 && key <= SDLK_F24)) return SpecialKey::Function;
    return SpecialKey::None;
}

bool AltHeld(Uint16 mod) { return (mod & (KMOD_ALT | KMOD_GUI)) != 0; }

// The characters of a text event, one per code point.
template <class F>
void ForEachCodePoint(const char* utf8, F&& each) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        unsigned cp = *p;
        int extra = cp < 0x80 ? 0 : cp < 0xE0 ? 1 : cp < 0xF0 ? 2 : 3;
        cp &= extra == 0 ? 0x7F : extra == 1 ? 0x1F : extra == 2 ? 0x0F : 0x07;
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) cp = (cp << 6) | (*p & 0x3F);
        each(cp);
    }
}

}  // namespace

bool SdlInput::Take(Event& out) {
    if (pending_.empty()) return false;
    out = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlInput::Forget(WindowHandle window) {
    if (left_press_window_ == window) left_press_window_ = kNoWindow;
    exposed_.erase(window);
    std::erase_if(pending_, [window](const Event& e) { return e.window == window; });
}

SdlInput::SdlInput(const WindowDirectory& windows) : windows_(windows) {
    if (const auto limits = window_system::DoubleClick()) click_counter_ = ClickCounter(limits->time_ms, limits->slop);
}

void SdlInput::ForgetPointer() {
    system_pointer_.reset();
    left_press_window_ = kNoWindow;
}

void SdlInput::NoteExposure(const SDL_SysWMmsg& message) {
    const std::optional<window_system::Exposure> exposure = window_system::ExposureOf(message);
    if (!exposure) return;
    const WindowHandle handle = windows_.HandleOfNative(exposure->window);
    if (handle == kNoWindow) return;
    const Rect part = Rect::FromSize(exposure->x, exposure->y, exposure->width, exposure->height);
    exposed_[handle] = exposed_[handle].Union(part);
}

void SdlInput::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: {
            Event ev;
            ev.kind = Event::Kind::Quit;
            pending_.push_back(ev);
            break;
        }
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window); break;
        case SDL_SYSWMEVENT: TranslateSystemEvent(e.syswm.msg); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateButton(e.button); break;
        case SDL_MOUSEMOTION: TranslateMotion(e.motion); break;
        case SDL_KEYDOWN: TranslateKey(e.key); break;
        case SDL_TEXTINPUT: {
            // Text that no key event announced (an input method's): a stroke now.
            Event stroke;
            stroke.kind = Event::Kind::Key;
            stroke.window = windows_.HandleOfSdl(e.text.windowID);
            stroke.key.alt = AltHeld(last_key_mod_);
            stroke.time_ms = e.text.timestamp;
            PushText(stroke, e.text.text);
            break;
        }
        default: break;
    }
}

void SdlInput::TranslateWindowEvent(const SDL_WindowEvent& w) {
    // Moves come during every show and hide and mean nothing to the layer.
    Event ev;
    ev.window = windows_.HandleOfSdl(w.windowID);
    if (ev.window == kNoWindow) return;
    if (w.event == SDL_WINDOWEVENT_EXPOSED) {
        // SDL keeps only the last of several exposures and drops their
        // rectangles; the system's messages before it carry them. Where
        // none came (another driver), the whole window it is.
        ev.kind = Event::Kind::Expose;
        const auto part = exposed_.find(ev.window);
        if (part != exposed_.end()) {
            ev.area = part->second;
            exposed_.erase(part);
        }
        pending_.push_back(ev);
    } else if (w.event == SDL_WINDOWEVENT_CLOSE) {
        ev.kind = Event::Kind::CloseRequest;
        pending_.push_back(ev);
    }
}

// SDL reports each system message this way just before the events it makes of it.
void SdlInput::TranslateSystemEvent(const SDL_SysWMmsg* message) {
    if (message == nullptr) {
        system_pointer_.reset();
        return;
    }
    if (const std::optional<window_system::KeyPressEvent> key = window_system::KeyPressOf(*message)) {
        system_key_ = key;
        return;
    }
    NoteExposure(*message);
    system_pointer_ = window_system::PointerOf(*message);
    if (!system_pointer_ || system_pointer_->type != window_system::PointerEvent::Type::Press) return;
    static constexpr MouseButton kSystemButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    if (system_pointer_->button < 1 || system_pointer_->button > 3) return;
    const Press press{windows_.HandleOfNative(system_pointer_->window), kSystemButtons[system_pointer_->button - 1],
                      Point{system_pointer_->x_root, system_pointer_->y_root}, system_pointer_->time_ms};
    system_press_clicks_ = click_counter_.Count(press);
}

Point SdlInput::ScreenPoint(WindowHandle tagged, int x, int y) const {
    // The window system's own screen point: SDL may tag an event with whichever of
    // our windows is under the pointer, and clamps moves to a window without the capture.
    if (system_pointer_) return Point{system_pointer_->x_root, system_pointer_->y_root};
    if (const std::optional<Point> origin = windows_.Origin(tagged)) return Point{origin->x + x, origin->y + y};
    Point screen;
    SDL_GetGlobalMouseState(&screen.x, &screen.y);
    return screen;
}

Point SdlInput::ClientPoint(WindowHandle target, Point screen) const {
    const Point origin = windows_.Origin(target).value_or(Point{});
    return Point{screen.x - origin.x, screen.y - origin.y};
}

void SdlInput::TranslateButton(const SDL_MouseButtonEvent& b) {
    const auto button = ButtonOf(b.button);
    if (!button) return;
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    const WindowHandle tagged = windows_.HandleOfSdl(b.windowID);
    WindowHandle target = tagged;
    if (*button == MouseButton::Left) {
        if (down) {
            left_press_window_ = tagged;
        } else {
            if (left_press_window_ != kNoWindow) target = left_press_window_;
            left_press_window_ = kNoWindow;
        }
    }
    if (target == kNoWindow) return;

    Event ev;
    ev.kind = down ? Event::Kind::MouseDown : Event::Kind::MouseUp;
    ev.window = target;
    ev.pos = ClientPoint(target, ScreenPoint(tagged, b.x, b.y));
    ev.button = *button;
    if (down) {
        // A press the window system did not report keeps SDL's own count.
        const bool from_system = system_pointer_ && system_pointer_->type == window_system::PointerEvent::Type::Press &&
                                 system_pointer_->button == b.button;
        ev.clicks = from_system ? system_press_clicks_ : std::max<int>(b.clicks, 1);
    }
    pending_.push_back(ev);
}

void SdlInput::TranslateMotion(const SDL_MouseMotionEvent& m) {
    const WindowHandle tagged = windows_.HandleOfSdl(m.windowID);
    const WindowHandle target = left_press_window_ != kNoWindow ? left_press_window_ : tagged;
    if (target == kNoWindow) return;
    Event ev;
    ev.kind = Event::Kind::MouseMove;
    ev.window = target;
    ev.pos = ClientPoint(target, ScreenPoint(tagged, m.x, m.y));
    pending_.push_back(ev);
}

window_system::KeyPressEvent SdlInput::PressOf(const SDL_KeyboardEvent& k) {
    // The system's stamp when it gave one, so that strokes made while the
    // program was busy keep their true spacing; SDL's own otherwise.
    window_system::KeyPressEvent press = system_key_.value_or(window_system::KeyPressEvent{k.timestamp, std::nullopt});
    system_key_.reset();
    if (!press.repeat) press.repeat = k.repeat != 0;
    return press;
}

// One stroke per key: keys that type come from the text event SDL puts right
// after their key event, the others from the key event alone.
void SdlInput::TranslateKey(const SDL_KeyboardEvent& k) {
    last_key_mod_ = k.keysym.mod;
    Event ev;
    ev.kind = Event::Kind::Key;
    ev.window = windows_.HandleOfSdl(k.windowID);
    ev.key.alt = AltHeld(k.keysym.mod);
    ev.key.shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    const window_system::KeyPressEvent press = PressOf(k);
    ev.key.repeat = *press.repeat;
    ev.time_ms = press.time_ms;
    ev.key.special = SpecialOf(k.keysym.sym);
    if (ev.key.special == SpecialKey::None) {
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
            SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
            PushText(ev, next.text.text);
            return;
        }
        // SDL gives no text for Ctrl with a letter, which types a control
        // character; with a layout of another script the key's place names the letter.
        if ((k.keysym.mod & KMOD_CTRL) != 0) {
            std::optional<char32_t> control = ControlCharOf(static_cast<char32_t>(k.keysym.sym));
            if (!control && k.keysym.scancode >= SDL_SCANCODE_A && k.keysym.scancode <= SDL_SCANCODE_Z)
                control = ControlCharOf(U'a' + (k.keysym.scancode - SDL_SCANCODE_A));
            if (control) {
                ev.key.text = *control;
                pending_.push_back(ev);
                return;
            }
        }
        // Keys such as Home type nothing but still are strokes.
        ev.key.special = SpecialKey::Other;
    }
    pending_.push_back(ev);
}

void SdlInput::PushText(const Event& stroke, const char* utf8) {
    ForEachCodePoint(utf8, [&](unsigned cp) {
        Event ev = stroke;
        ev.key.special = SpecialKey::None;
        if (cp <= 0x10FFFF) {
            ev.key.text = static_cast<char32_t>(cp);
        } else {
            ev.key.special = SpecialKey::Other;
        }
        pending_.push_back(ev);
    });
}

}  // namespace platform
