#include "assets/Unitpicture.h"

#include <string>

#include "assets/library_file.h"
#include "platform/error.h"

TFormPicture* FormPicture = nullptr;

TFormPicture::TFormPicture(platform::Application& app) : Form(app, platform::FormKind::Holder) {
    items_.reserve(kRewardCount);
    for (int number = 1; number <= kRewardCount; ++number)
        items_.push_back(LoadLibraryPicture("Image" + std::to_string(number), platform::DrawMode::Opaque));
}

const platform::Picture& TFormPicture::Item(int position) const {
    if (position < 0 || position >= Count())
        throw platform::Error("there is no reward at position " + std::to_string(position));
    return items_[static_cast<std::size_t>(position)];
}
