/*
 * Matches the payload's "type" against the four known ad types and logs a miss.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdType.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/NuvolaneAdTypes.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::ads {

std::optional<std::string> AdType::check(const engine::json::Value& eventParams,
                                         std::string_view className) {
    using constants::NuvolaneAdTypes;
    const auto* type = Payload::member(eventParams, "type");
    // Numbers, null and other kinds skip the comparison and end in the log line.
    if (type && type->isString()) {
        for (const char* known : {NuvolaneAdTypes::REWARD_VIDEO, NuvolaneAdTypes::INTERSTITIAL,
                                  NuvolaneAdTypes::MORE_APPS, NuvolaneAdTypes::BANNER}) {
            if (type->asString() == known)
                return known;
        }
    }
    // With no "type" key, AdStartedEvent logs "AdStartedEvent fired but type is unknown. Type:
    // undefined".
    Nuvolane::Log(std::string(className) +
                  " fired but type is unknown. Type: " + Payload::logText(eventParams, "type"));
    return std::nullopt;
}

}  // namespace nativeextensions::sdk::events::ads
