// The program's entry in the browser: the same program on the page's backend.
// When it ends the page says so; the browser keeps the page open.
#include <emscripten.h>

#include "app/countup.h"
#include "platform/web/web_backend.h"

// clang-format off
EM_JS(void, countup_page_ended, (int code), {
  countupPage.ended(code === 0 ? null : "It could not start. Reload the page to try again.");
});
// clang-format on

int main() {
    int code = 1;
    {
        const auto backend = platform::MakeWebBackend();
        code = RunCountup(*backend);
    }
    countup_page_ended(code);
    return code;
}
