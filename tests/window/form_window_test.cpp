// The layer's windows on real X windows: a paint reaches the screen, and the
// mouse and keys that a person uses reach the hot zone and the key handler the
// way the program expects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend_fixture.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/hot_zone.h"

namespace window_test {
namespace {

using platform::Point;
using platform::Size;

// A screen like the program's: 800 × 600, no border, one hot zone where the
// main menu has its plus mark, drawing the test pattern as its background.
class ProbeForm : public platform::Form {
public:
    explicit ProbeForm(platform::Application& app) : platform::Form(app, platform::FormKind::Screen) {
        Zone.SetBounds(platform::Rect::FromSize(455, 85, 73, 73));
        Zone.OnClick = [this] {
            log.push_back("click");
            if (on_click) on_click();
        };
        AddZone(Zone);
    }
    void FormCreate() override {
        SetClientSize(800, 600);
        pattern_ = Pattern(800, 600);
    }
    void FormPaint() override { Canvas().Draw(0, 0, pattern_); }
    void FormClick() override { log.push_back("background"); }
    void FormKeyPress(char32_t& key) override { log.push_back("key " + platform::Utf8Of(key)); }

    platform::HotZone Zone;
    std::function<void()> on_click;
    std::vector<std::string> log;

private:
    platform::Bitmap pattern_;
};

class FormWindowTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        app_ = std::make_unique<platform::Application>(*backend_);
        app_->CreateForm(form_);
        app_->ShowMainForm();
        Run(300);
    }
    void TearDown() override {
        app_.reset();
        BackendTest::TearDown();
    }
    void Run(int ms) { app_->RunUntil(backend_->NowMs() + ms); }
    // Runs the loop until the log has `count` entries (and a little longer, so
    // that one too many shows), or for at most five seconds.
    void RunUntilLogged(std::size_t count) {
        const std::int64_t give_up = backend_->NowMs() + 5000;
        while (form_->log.size() < count && backend_->NowMs() < give_up) Run(50);
        Run(300);
    }
    std::string At(Point client) const {
        const Point p = CentredScreenPoint(Size{800, 600}, client);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }

    std::unique_ptr<platform::Application> app_;
    ProbeForm* form_ = nullptr;
};

TEST_F(FormWindowTest, FirstPaintShowsTheWindowExactlyAtTheCentredPlace) {
    const Point origin = CentredScreenPoint(Size{800, 600}, Point{0, 0});
    ASSERT_EQ(origin, (Point{240, 212})) << "the session's screen is 1280 × 1024";
    EXPECT_EQ(FirstPatternMismatch(ScreenShot(), origin, platform::Rect{0, 0, 800, 600}), "");
}

// When another program's window goes away, the part it covered is painted again.
TEST_F(FormWindowTest, UncoveredPartIsPaintedAgain) {
    const std::string cover_pid = TempPath("cover.pid");
    ASSERT_EQ(Shell("xmessage -title cover -geometry 300x200+300+300 cover >/dev/null 2>&1 & echo $! > " + cover_pid),
              0);
    ASSERT_NE(WindowIdByTitle("cover"), 0ul);
    Run(300);
    const Shot covered = ScreenShot();
    Shell("kill $(cat " + cover_pid + "); rm -f " + cover_pid +
          "; timeout 5 sh -c 'while xdotool search --onlyvisible --name ^cover$ >/dev/null; do sleep 0.05; done'");
    Run(500);
    const Point origin = CentredScreenPoint(Size{800, 600}, Point{0, 0});
    const platform::Rect whole{0, 0, 800, 600};
    EXPECT_EQ(FirstPatternMismatch(ScreenShot(), origin, whole), "");
    // Only without a window manager does the other window get above ours.
    if (!UnderWindowManager()) {
        EXPECT_NE(FirstPatternMismatch(covered, origin, whole), "") << "nothing covered it";
    }
}

// A click is a press and release on the zone; the second press of a double click
// makes none, a third quick press makes one again.
TEST_F(FormWindowTest, HotZoneClicksFollowTheDoubleClickRule) {
    struct Case {
        const char* name;
        std::string xdotool;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"one click", "mousemove " + At({480, 100}) + " click 1", {"click"}},
        {"double click", "mousemove " + At({480, 100}) + " click --repeat 2 --delay 80 1", {"click"}},
        {"triple click", "mousemove " + At({480, 100}) + " click --repeat 3 --delay 80 1", {"click", "click"}},
        {"released off the zone",
         "mousemove " + At({480, 100}) + " mousedown 1 mousemove " + At({600, 100}) + " mouseup 1",
         {}},
        // The press belongs to the background, and so does its click.
        {"pressed beside the zone",
         "mousemove " + At({600, 100}) + " mousedown 1 mousemove " + At({480, 100}) + " mouseup 1",
         {"background"}},
        {"background", "mousemove " + At({300, 400}) + " click 1", {"background"}},
        {"right button", "mousemove " + At({480, 100}) + " click 3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form_->log.clear();
        ASSERT_TRUE(Xdo(c.xdotool));
        RunUntilLogged(c.log.size());
        EXPECT_EQ(form_->log, c.log);
        Run(600);  // the next case starts a new count
    }
}

// Keys type their character into the key handler; Tab and keys held with Alt
// type nothing. Tab puts the focus on the form's one control, so the Return
// after it is that control's click, not a typed character.
TEST_F(FormWindowTest, KeysTypeTheirCharacterTabAndAltKeysDoNot) {
    ASSERT_TRUE(Xdo("key --delay 30 7 Tab alt+5 a shift+b Return Escape BackSpace Left F2 0"));
    RunUntilLogged(7);
    EXPECT_EQ(form_->log,
              (std::vector<std::string>{"key 7", "key a", "key B", "click", "key \x1b", "key \b", "key 0"}));
}

// Input made while a handler holds the thread is handled afterwards, in the
// order it was made, and a slow second click is not taken for a double click.
TEST_F(FormWindowTest, InputDuringAHeldThreadIsHandledAfterwardsInOrder) {
    bool first = true;
    form_->on_click = [&] {
        if (!first) return;
        first = false;
        app_->Wait(1000);
        form_->log.push_back("wait over");
    };
    ASSERT_TRUE(Xdo("mousemove " + At({480, 100}) + " click 1"));
    ASSERT_EQ(Shell("(sleep 0.7; xdotool click 1; xdotool key 3) >/dev/null 2>&1 &"), 0);
    RunUntilLogged(4);
    EXPECT_EQ(form_->log, (std::vector<std::string>{"click", "wait over", "click", "key 3"}));
}

}  // namespace
}  // namespace window_test
