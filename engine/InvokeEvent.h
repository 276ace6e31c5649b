#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {

// The application was started or reopened: the reason and its arguments (for
// "openUrl", the link first). Neither bubbles nor can be cancelled.
class InvokeEvent : public Event {
public:
    static constexpr const char* INVOKE = "invoke";
    // Reasons.
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* OPEN_URL = "openUrl";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* NOTIFICATION = "notification";

    InvokeEvent(std::string reason, std::optional<std::vector<std::string>> arguments);

    const std::string& reason() const { return reason_; }
    // The argument list; nullopt when the system gave none.
    const std::optional<std::vector<std::string>>& arguments() const { return arguments_; }

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string reason_;
    std::optional<std::vector<std::string>> arguments_;
};

}  // namespace engine
