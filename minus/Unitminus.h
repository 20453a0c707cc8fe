// The subtraction window: an ordinary framed window with nothing in it yet.
#pragma once

#include "platform/form.h"

class TFormminus : public platform::Form {
public:
    explicit TFormminus(platform::Application& app);
    void FormCreate() override;
};

extern TFormminus* Formminus;
