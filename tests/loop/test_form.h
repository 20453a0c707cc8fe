// A small window for exercising the layer: one hot zone, and a log of every
// handler that ran, with the virtual time it ran at.
#pragma once

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/timer.h"

namespace loop_test {

inline constexpr platform::Color kPaintColour{10, 20, 30};

class TestForm : public platform::Form {
public:
    TestForm(platform::Application& app, platform::FormKind kind = platform::FormKind::Screen)
        : platform::Form(app, kind) {
        Zone.SetBounds(platform::Rect::FromSize(10, 10, 20, 20));
        AddZone(Zone);
        Zone.OnClick = [this] {
            Note("click");
            if (on_click) on_click();
        };
        Zone.OnMouseDown = [this](platform::MouseButton b, platform::Point) { Note("down" + Name(b)); };
        Zone.OnMouseUp = [this](platform::MouseButton b, platform::Point) { Note("up" + Name(b)); };
    }

    void FormCreate() override { SetClientSize(100, 80); }
    void FormPaint() override {
        Note("paint");
        Canvas().Fill(Canvas().Bounds(), kPaintColour);
    }
    void FormClick() override { Note("background"); }
    void FormKeyPress(char32_t& key) override { Note("key " + platform::Utf8Of(key)); }

    void Note(const std::string& what) {
        log.push_back(what);
        times.push_back(App().GetBackend().NowMs());
    }
    static std::string Name(platform::MouseButton b) {
        return b == platform::MouseButton::Left ? " left" : b == platform::MouseButton::Right ? " right" : " middle";
    }
    // The log without paints, which most tests do not care about.
    std::vector<std::string> Input() const {
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s != "paint") out.push_back(s);
        return out;
    }

    platform::HotZone Zone;
    std::function<void()> on_click;
    std::vector<std::string> log;
    std::vector<std::int64_t> times;
};

}  // namespace loop_test
