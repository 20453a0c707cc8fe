// A window of the program: its frame, its own pixels (the canvas), its hot zones
// and its handlers. Subclasses are the program's windows; they build their hot
// zones in their constructor and the application then runs FormCreate once,
// before the window is ever shown.
//
// Drawing is immediate: a handler draws onto Canvas() and the pixels reach the
// screen before the next wait. A part that needs drawing is first filled with the
// button-face colour, then FormPaint runs clipped to that part.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/bitmap.h"
#include "platform/catalogue.h"
#include "platform/focus_layer.h"
#include "platform/hot_zone.h"

namespace platform {

class Application;

enum class FormKind {
    Screen,  // no border at all, above other programs' windows
    Framed,  // ordinary resizable frame with title bar, above other programs' windows
    Holder,  // never shown and has no native window: holds pictures for the others
};

class Form {
public:
    Form(Application& app, FormKind kind);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // --- handlers, named as the program's windows name them ---
    virtual void FormCreate() {}
    virtual void FormPaint() {}
    virtual void FormDestroy() {}
    virtual void FormClick() {}
    // `key` is the typed character as a Unicode code point.
    virtual void FormKeyPress(char32_t& key) { (void)key; }

    // --- frame; set in FormCreate, before the first showing ---
    void SetClientSize(int width, int height);
    // A framed window's size with its frame (title bar and borders included).
    void SetOuterSize(int width, int height);
    void SetCaption(const std::string& caption) { caption_ = caption; }
    const std::string& Caption() const { return caption_; }
    void SetIcon(const Bitmap& icon) { icon_ = icon; }

    // Visible, in front, active. Showing a shown window only brings it to the front.
    void Show();
    // Closing the main window ends the event loop; any other window is hidden.
    void Close();
    void Hide();
    bool Visible() const { return visible_; }

    // Made at its first use, in the button-face colour: a window that is never
    // shown never holds its pixels.
    Bitmap& Canvas();
    const Bitmap& Canvas() const { return const_cast<Form*>(this)->Canvas(); }
    // Asks for `area` (the whole client area by default) to be painted again.
    void Invalidate();
    void Invalidate(const Rect& area);
    Rect InvalidArea() const { return invalid_; }

    Application& App() { return app_; }
    FormKind Kind() const { return kind_; }
    WindowHandle Handle() const { return handle_; }

    // --- keyboard access (platform/focus_layer.h) ---
    // The zones in the order Tab visits them.
    const std::vector<HotZone*>& ReadingOrder() const { return reading_order_; }
    // Where a click on the background does something right now, a window says
    // where the keyboard's focus stands for it and what it is called; nothing
    // while a background click does nothing.
    struct BackgroundStop {
        Rect bounds;
        Text name;
    };
    virtual std::optional<BackgroundStop> BackgroundTarget() const { return std::nullopt; }

protected:
    // Registers a hot zone (a member of the subclass) with this window. Tab
    // visits the zones in the order they were registered until SetReadingOrder.
    void AddZone(HotZone& zone);
    // The order a child reads the window's buttons in, the same zones as registered.
    void SetReadingOrder(std::vector<HotZone*> zones) { reading_order_ = std::move(zones); }

private:
    friend class Application;
    void EnsureWindow();
    void ResizeCanvas(Size size);
    void Paint();    // runs a pending paint, if any
    void Present();  // sends what was drawn to the screen
    void MouseDown(MouseButton button, Point pos, int clicks);
    void MouseUp(MouseButton button, Point pos);
    bool HandOver(Point pos) const;
    HotZone* ZoneAt(Point pos) const;

    Application& app_;
    FormKind kind_;
    std::string caption_;
    Size size_{};
    bool size_is_outer_ = false;
    std::optional<Bitmap> icon_;
    WindowHandle handle_ = kNoWindow;
    bool visible_ = false;
    bool shown_before_ = false;
    Size canvas_size_{};
    bool canvas_made_ = false;
    Bitmap canvas_;
    Rect invalid_{};
    std::vector<HotZone*> zones_;
    std::vector<HotZone*> reading_order_;
    // What was presented while the focus ring stood on this window: its own
    // pixels with the ring over them. Made when the ring comes, let go when it goes.
    std::unique_ptr<Bitmap> frame_;
    std::optional<FocusMark> drawn_mark_;

    // The left press that will turn into a click when released inside its target.
    struct Capture {
        HotZone* zone = nullptr;  // nullptr: the window's background
        bool clicks = false;      // false after the second press of a double click
    };
    std::optional<Capture> capture_;
};

}  // namespace platform
