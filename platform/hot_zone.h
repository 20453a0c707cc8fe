// An invisible rectangle of a window that shows the hand cursor and reacts to the
// mouse; the look of every button is part of the window's background picture.
//
// A click is a left press on the zone followed by the left release inside it; after
// the press the release goes to the zone wherever the pointer has moved. The second
// press of a double click makes no click (two quick clicks act once, a third acts
// again), but it is still a press and its release still a release.
#pragma once

#include <functional>

#include "platform/backend.h"
#include "platform/catalogue.h"
#include "platform/geometry.h"

namespace platform {

class HotZone {
public:
    HotZone() = default;
    HotZone(const HotZone&) = delete;
    HotZone& operator=(const HotZone&) = delete;

    void SetBounds(const Rect& bounds) { bounds_ = bounds; }
    const Rect& Bounds() const { return bounds_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    std::function<void()> OnClick;
    // Any button; the point is in the window's client coordinates.
    std::function<void(MouseButton, Point)> OnMouseDown;
    std::function<void(MouseButton, Point)> OnMouseUp;

    // What a keyboard, a switch or a screen reader knows the zone by: the word a
    // child sees on the button painted under it, and what kind of control it is.
    void SetAccess(ControlRole role, Text name) {
        role_ = role;
        name_ = name;
    }
    ControlRole Role() const { return role_; }
    const Text& Name() const { return name_; }
    // For a toggle button: whether it is the one chosen now.
    std::function<bool()> Pressed;

private:
    Rect bounds_{};
    bool visible_ = true;
    ControlRole role_ = ControlRole::Button;
    Text name_{};
};

}  // namespace platform
