/*
 * Declares an item change as a Record whose numbers default to 0 and whose texts default to null.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data {

// One item's change, reported with a wallet and inventory tracking event.
class TrackingItem : public Record<TrackingItem> {
public:
    Text name;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;
    // Null when the source gives no id, which differs from an empty string.
    Text uniqueItemId;
    Text uniqueItemIdType;

    // Each entry ties a JSON key to a member; a member left out here would be neither parsed nor
    // written by Record.
    static constexpr auto fields() {
        return std::tuple{standard("name", &TrackingItem::name),
                          standard("amount", &TrackingItem::amount),
                          standard("delta", &TrackingItem::delta),
                          standard("type", &TrackingItem::type),
                          standard("uniqueItemId", &TrackingItem::uniqueItemId),
                          standard("uniqueItemIdType", &TrackingItem::uniqueItemIdType)};
    }
};

}  // namespace nativeextensions::sdk::data
