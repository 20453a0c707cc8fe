#include "app/web/program_page.h"

#include <emscripten.h>

#include <algorithm>
#include <string_view>

// Texts come back from the page in two steps: their size, then their bytes,
// from Module.page.handed.
// clang-format off
EM_JS(void, countup_fetch_after_first_frame, (const char* address, const char* path), {
  Module.page.fetchAfterFirstFrame(UTF8ToString(address), UTF8ToString(path));
});
// Waits for the fetches; their failed addresses, one a line, are then copied
// out by countup_copy_handed, in a buffer of the size returned here.
EM_ASYNC_JS(int, countup_wait_for_fetches, (), {
  Module.page.handed = (await Module.page.fetchedFiles()).join("\n");
  return lengthBytesUTF8(Module.page.handed) + 1;
});
EM_ASYNC_JS(int, countup_fetch_now, (const char* files), {
  Module.page.handed = (await Module.page.fetchNow(UTF8ToString(files))).join("\n");
  return lengthBytesUTF8(Module.page.handed) + 1;
});
EM_JS(int, countup_page_text, (int which), {
  Module.page.handed =
    which === 0 ? Module.page.preferredLanguages().join("\n") : Module.page.requestedLanguage();
  return lengthBytesUTF8(Module.page.handed) + 1;
});
EM_JS(void, countup_copy_handed, (char* out, int size), { stringToUTF8(Module.page.handed, out, size); });
EM_JS(void, countup_set_page_language, (const char* code), { Module.page.setLanguage(UTF8ToString(code)); });
EM_JS(void, countup_end_page, (int code), {
  Module.page.ended(code === 0 ? null : Module.page.said("countup could not start. Reload the page to try again."));
});
// clang-format on

namespace program_page {

namespace {

// The text the page handed over, `size` bytes with its terminating zero.
std::string HandedText(int size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    countup_copy_handed(text.data(), size);
    text.resize(text.find('\0'));
    return text;
}

std::vector<std::string> Lines(std::string_view rest) {
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0) lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

}  // namespace

void FetchAfterFirstFrame(const std::vector<PageFile>& files) {
    for (const PageFile& file : files) countup_fetch_after_first_frame(file.address.c_str(), file.path.c_str());
}

std::vector<std::string> WaitForFetchedFiles() { return Lines(HandedText(countup_wait_for_fetches())); }

std::vector<std::string> FetchBeforeFirstFrame(const std::vector<PageFile>& files) {
    std::string list;
    for (const PageFile& file : files) list += file.address + '\t' + file.path + '\n';
    return Lines(HandedText(countup_fetch_now(list.c_str())));
}

std::vector<std::string> PreferredLanguages() { return Lines(HandedText(countup_page_text(0))); }

std::string RequestedLanguage() { return HandedText(countup_page_text(1)); }

void SetPageLanguage(const std::string& code) { countup_set_page_language(code.c_str()); }

void EndPage(int code) { countup_end_page(code); }

}  // namespace program_page
