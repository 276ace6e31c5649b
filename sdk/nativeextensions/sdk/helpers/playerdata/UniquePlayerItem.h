/*
 * Adds per-instance data, such as a unique id, a status and its own properties, to the fields
 * inherited from Item. The objects are handed around by shared pointer, so a write to a public
 * field is seen by every holder, including the inventory snapshot that lists the item.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"

namespace nativeextensions::sdk::helpers::playerdata {

// One unique item of the inventory; callers read and write its own five fields
// directly.
class UniquePlayerItem : public gamedata::Item {
public:
    // properties goes to the Item base and uniqueProperties stays here; both have the same type,
    // so mind their order.
    UniquePlayerItem(std::int32_t id, Text name, std::int32_t type, std::int32_t amount,
                     std::int32_t delta, Text imageURL, Text reportingName, Text displayName,
                     Text displayDescription, bool isGacha,
                     const std::optional<std::vector<gamedata::NuvolaneGachaContent>>& content,
                     engine::json::Value properties, std::int32_t limit, bool isUnique,
                     Text uniqueId, Text status, engine::json::Value uniqueProperties)
        : Item(id, std::move(name), type, std::move(imageURL), std::move(reportingName),
               std::move(displayName), std::move(displayDescription), isGacha, content,
               std::move(properties), limit, isUnique),
          Amount(amount),
          UniqueId(std::move(uniqueId)),
          Delta(delta),
          Status(std::move(status)),
          UniqueProperties(std::move(uniqueProperties)) {}

    std::int32_t Amount;
    // PlayerDataHelper::GetUniqueItem matches on this field, so changing it changes which lookup
    // finds the item.
    Text UniqueId;
    std::int32_t Delta;
    Text Status;
    engine::json::Value UniqueProperties;
};

}  // namespace nativeextensions::sdk::helpers::playerdata
