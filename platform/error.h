// The one error type of the layer. A failing platform operation throws it with a
// text meant for a person; the application's handler shows that text in a message box.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/message.h"

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what) {}
    // A text a parent reads, shown in the program's language; what() has it in English.
    explicit Error(Message message) : std::runtime_error(message.InEnglish()), message_(std::move(message)) {}

    // The message behind the text, when it can be shown in another language.
    const std::optional<Message>& ForPeople() const { return message_; }

private:
    std::optional<Message> message_;
};

}  // namespace platform
