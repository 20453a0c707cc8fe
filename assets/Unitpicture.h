// The reward library: twenty pictures looked up by position, in the order in
// which solved problems show them.
#pragma once

#include <span>
#include <vector>

#include "platform/embedded.h"
#include "platform/form.h"
#include "platform/picture.h"

// Image1 to Image20: a solved sum shows the next, and after the last the first again.
inline constexpr int kRewardCount = 20;

class TFormPicture : public platform::Form {
public:
    explicit TFormPicture(platform::Application& app);

    // Loads the rewards from `files` the first time; later calls do nothing.
    // Throws platform::Error naming a reward that is missing or broken, having
    // loaded none of them.
    void Load(std::span<const platform::EmbeddedFile> files);

    int Count() const { return static_cast<int>(items_.size()); }
    // The picture at `position`, 0 to Count() - 1; throws platform::Error outside.
    const platform::Picture& Item(int position) const;

private:
    std::vector<platform::Picture> items_;
};

extern TFormPicture* FormPicture;
