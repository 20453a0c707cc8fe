#include "minus/Unitminus.h"

TFormminus* Formminus = nullptr;

namespace {

// Subtraction is not built yet: its window is an ordinary empty one.
constexpr int kOuterWidth = 544;
constexpr int kOuterHeight = 375;

}  // namespace

TFormminus::TFormminus(platform::Application& app) : platform::Form(app, platform::FormKind::Framed) {}

void TFormminus::FormCreate() {
    SetCaption("Formminus");
    SetOuterSize(kOuterWidth, kOuterHeight);
}
