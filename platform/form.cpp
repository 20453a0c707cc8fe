#include "platform/form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/focus_ring.h"

namespace platform {

Form::Form(Application& app, FormKind kind) : app_(app), kind_(kind) {}

Form::~Form() {
    if (handle_ != kNoWindow) app_.GetBackend().DestroyWindow(handle_);
}

void Form::SetClientSize(int width, int height) {
    size_ = Size{width, height};
    size_is_outer_ = false;
    ResizeCanvas(size_);
}

void Form::SetOuterSize(int width, int height) {
    size_ = Size{width, height};
    size_is_outer_ = true;
    ResizeCanvas(size_);
}

void Form::ResizeCanvas(Size size) {
    canvas_size_ = size;
    canvas_made_ = false;
    canvas_ = Bitmap();
}

Bitmap& Form::Canvas() {
    if (!canvas_made_) {
        canvas_ = Bitmap(canvas_size_.width, canvas_size_.height, kButtonFace);
        canvas_made_ = true;
    }
    return canvas_;
}

void Form::AddZone(HotZone& zone) {
    zones_.push_back(&zone);
    reading_order_.push_back(&zone);
}

void Form::EnsureWindow() {
    if (handle_ != kNoWindow || kind_ == FormKind::Holder) return;
    Backend& backend = app_.GetBackend();
    WindowOptions options;
    const bool main = app_.MainForm() == this;
    options.title = caption_.empty() && main ? app_.Title() : caption_;
    options.client = size_;
    options.framed = kind_ == FormKind::Framed;
    options.outer_size = size_is_outer_;
    options.on_top = true;
    options.taskbar = main;
    handle_ = backend.CreateWindow(options);
    if (kind_ == FormKind::Framed) {
        // The user may make a framed window as large as the screen; its own
        // pixels must cover whatever size it is given.
        const Size screen = backend.ScreenSize();
        ResizeCanvas(Size{std::max(size_.width, screen.width), std::max(size_.height, screen.height)});
    }
    if (icon_) backend.SetIcon(handle_, *icon_);
}

void Form::Show() {
    if (kind_ == FormKind::Holder) return;
    EnsureWindow();
    Backend& backend = app_.GetBackend();
    if (!visible_) {
        std::optional<Point> place;
        if (!shown_before_) place = CentredPlace(backend.ScreenSize(), backend.OuterSize(handle_));
        // What was drawn while hidden never reached the screen; the paint that
        // every showing begins with covers it.
        if (canvas_made_) canvas_.TakeDirty();
        backend.ShowWindow(handle_, place);
        visible_ = true;
        shown_before_ = true;
        app_.focus_.Shown(*this);
        Invalidate();
    } else {
        backend.ShowWindow(handle_, std::nullopt);
    }
    app_.Activate(this);
}

void Form::Hide() {
    if (!visible_) return;
    app_.GetBackend().HideWindow(handle_);
    visible_ = false;
    capture_.reset();
    invalid_ = Rect{};
    // A hidden window keeps no copy of its pixels for the focus ring; showing it
    // paints it whole again.
    frame_.reset();
    drawn_mark_.reset();
    app_.FormHidden(this);
}

void Form::Close() {
    if (app_.MainForm() == this)
        app_.Terminate();
    else
        Hide();
}

void Form::Invalidate() { Invalidate(Rect::FromSize(0, 0, canvas_size_.width, canvas_size_.height)); }

void Form::Invalidate(const Rect& area) {
    if (!visible_) return;
    invalid_ = invalid_.Union(area.Intersect(Rect::FromSize(0, 0, canvas_size_.width, canvas_size_.height)));
}

void Form::Paint() {
    if (!visible_ || invalid_.Empty()) return;
    const Rect area = invalid_;
    invalid_ = Rect{};
    Bitmap& canvas = Canvas();
    canvas.Fill(area, kButtonFace);
    const ClipScope clip(canvas, area);
    FormPaint();
}

void Form::Present() {
    if (!canvas_made_) return;
    const Rect dirty = canvas_.TakeDirty();
    const std::optional<FocusMark> mark = visible_ ? app_.focus_.MarkOn(*this) : std::nullopt;
    Rect area = dirty;
    if (mark != drawn_mark_) {
        if (drawn_mark_) area = area.Union(FocusRingBounds(drawn_mark_->control));
        if (mark) area = area.Union(FocusRingBounds(mark->control));
    }
    area = area.Intersect(canvas_.Bounds());
    drawn_mark_ = mark;
    if (!mark) {
        // Where the ring was, the window's own pixels show again.
        frame_.reset();
        if (visible_ && !area.Empty()) app_.GetBackend().Present(handle_, canvas_, area);
        return;
    }
    if (!frame_) {
        frame_ = std::make_unique<Bitmap>(canvas_);
        frame_->ResetClip();
    } else {
        for (int y = area.top; y < area.bottom; ++y)
            std::copy(canvas_.Row(y) + area.left, canvas_.Row(y) + area.right, frame_->MutableRow(y) + area.left);
    }
    {
        const ClipScope clip(*frame_, area);
        if (mark->close_mark) DrawCloseMark(*frame_, mark->control);
        DrawFocusRing(*frame_, mark->control);
    }
    frame_->TakeDirty();
    if (!area.Empty()) app_.GetBackend().Present(handle_, *frame_, area);
}

HotZone* Form::ZoneAt(Point pos) const {
    // Zones made later lie on top of earlier ones.
    for (auto it = zones_.rbegin(); it != zones_.rend(); ++it)
        if ((*it)->Visible() && (*it)->Bounds().Contains(pos)) return *it;
    return nullptr;
}

bool Form::HandOver(Point pos) const { return ZoneAt(pos) != nullptr; }

void Form::MouseDown(MouseButton button, Point pos, int clicks) {
    HotZone* zone = ZoneAt(pos);
    if (button == MouseButton::Left) {
        // Only the left button captures: its release comes back to this target
        // wherever the pointer is. An even count is the second press of a double
        // click, which is a press but never the start of a click.
        capture_ = Capture{zone, clicks % 2 == 1};
    }
    if (zone && zone->OnMouseDown) zone->OnMouseDown(button, pos);
}

void Form::MouseUp(MouseButton button, Point pos) {
    if (button == MouseButton::Left && capture_) {
        const Capture capture = *capture_;
        capture_.reset();
        if (capture.zone) {
            if (capture.clicks && capture.zone->Visible() && capture.zone->Bounds().Contains(pos) &&
                capture.zone->OnClick)
                capture.zone->OnClick();
            if (capture.zone->OnMouseUp) capture.zone->OnMouseUp(button, pos);
        } else if (capture.clicks && Rect::FromSize(0, 0, size_.width, size_.height).Contains(pos)) {
            FormClick();
        }
        return;
    }
    // Without a capture the release belongs to whatever lies under the pointer.
    HotZone* zone = ZoneAt(pos);
    if (zone && zone->OnMouseUp) zone->OnMouseUp(button, pos);
}

}  // namespace platform
