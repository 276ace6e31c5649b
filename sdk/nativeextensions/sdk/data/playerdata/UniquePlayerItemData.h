#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGachaContent.h"

namespace nativeextensions::sdk::helpers::gamedata {
class Item;
}

namespace nativeextensions::sdk::data::playerdata {

// One unique item: an item instance with an identity of its own. It holds the
// thirteen item fields in the item record's order, then its own five; "content"
// is read as in the item record.
class UniquePlayerItemData : public Record<UniquePlayerItemData> {
public:
    UniquePlayerItemData() = default;
    // Takes the catalog item's values (properties as the same object, gacha
    // contents as new records); initialValue and the five unique fields keep
    // their defaults for the caller to set.
    explicit UniquePlayerItemData(const helpers::gamedata::Item& item);

    std::int32_t id = 0;
    Text name;
    std::int32_t initialValue = 0;
    std::int32_t type = 0;
    Text reportingName;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    bool isGacha = false;
    List<helpers::gamedata::NuvolaneGachaContent> content;
    engine::json::Value properties;
    std::int32_t limit = 0;
    bool isUnique = false;
    Text uniqueId;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    Text status;
    engine::json::Value uniqueProperties;

    static constexpr auto fields() {
        using gamedata::NuvolaneItemData;
        using R = UniquePlayerItemData;
        return std::tuple{standard("id", &R::id),
                          standard("name", &R::name),
                          standard("initialValue", &R::initialValue),
                          standard("type", &R::type),
                          standard("reportingName", &R::reportingName),
                          standard("imageUrl", &R::imageUrl),
                          standard("displayName", &R::displayName),
                          standard("displayDescription", &R::displayDescription),
                          standard("isGacha", &R::isGacha),
                          custom("content", &R::content, &NuvolaneItemData::readContent,
                                 &NuvolaneItemData::writeContent),
                          standard("properties", &R::properties),
                          standard("limit", &R::limit),
                          standard("isUnique", &R::isUnique),
                          standard("uniqueId", &R::uniqueId),
                          standard("amount", &R::amount),
                          standard("delta", &R::delta),
                          standard("status", &R::status),
                          standard("uniqueProperties", &R::uniqueProperties)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
