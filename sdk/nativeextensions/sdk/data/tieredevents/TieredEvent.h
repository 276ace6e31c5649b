#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventTier.h"

namespace nativeextensions::sdk::data::tieredevents {

// A timed event with a ladder of tiers; the dates are kept as the native side
// sends them.
class TieredEvent : public Record<TieredEvent> {
public:
    std::int32_t id = 0;
    Text name;
    Text type;
    double startDate = std::nan("");
    double endDate = std::nan("");
    Text imageUrl;
    List<TieredEventTier> tiers;

    static constexpr auto fields() {
        return std::tuple{standard("id", &TieredEvent::id),
                          standard("name", &TieredEvent::name),
                          standard("type", &TieredEvent::type),
                          standard("startDate", &TieredEvent::startDate),
                          standard("endDate", &TieredEvent::endDate),
                          standard("imageUrl", &TieredEvent::imageUrl),
                          standard("tiers", &TieredEvent::tiers)};
    }
};

}  // namespace nativeextensions::sdk::data::tieredevents
