/*
 * Declares an event that exposes selected notification keys next to the complete payload they were
 * read from.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::rewards {

class NotificationReceivedEvent : public engine::Event {
public:
    explicit NotificationReceivedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> uniqueNotificationId;
    std::optional<std::string> notificationType;
    // Kept as optional text, not as a bool, so test its content: an engaged optional holding
    // "false" still converts to true.
    std::optional<std::string> didLaunchApp;
    engine::json::Value notificationData;
};

}  // namespace nativeextensions::sdk::events::rewards
