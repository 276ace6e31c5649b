/*
 * Declares the event that tells listeners which locale is available.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::localization {

class LocalizationAvailableEvent : public engine::Event {
public:
    explicit LocalizationAvailableEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // May be empty while isDefaultLocale is still set, since the two are read independently.
    std::optional<std::string> locale;
    bool isDefaultLocale = false;
};

}  // namespace nativeextensions::sdk::events::localization
