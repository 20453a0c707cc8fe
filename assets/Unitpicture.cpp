/*
 * Loads the twenty rewards, Image1 to Image20, into a vector the first time and hands them out by
 * position after a bounds check.
 */
#include "assets/Unitpicture.h"

#include <string>
#include <utility>

#include "assets/library_file.h"
#include "platform/error.h"

TFormPicture* FormPicture = nullptr;

TFormPicture::TFormPicture(platform::Application& app) : Form(app, platform::FormKind::Holder) {}

void TFormPicture::Load(std::span<const platform::EmbeddedFile> files) {
    if (!items_.empty()) return;
    // Built aside and moved in only when every reward has loaded, so a throw leaves items_ empty
    // and the next Load tries them all again.
    std::vector<platform::Picture> items;
    items.reserve(kRewardCount);
    for (int number = 1; number <= kRewardCount; ++number)
        items.push_back(LoadLibraryPicture(files, "Image" + std::to_string(number), platform::DrawMode::Opaque));
    items_ = std::move(items);
}

const platform::Picture& TFormPicture::Item(int position) const {
    if (position < 0 || position >= Count())
        throw platform::Error("there is no reward at position " + std::to_string(position));
    return items_[static_cast<std::size_t>(position)];
}
