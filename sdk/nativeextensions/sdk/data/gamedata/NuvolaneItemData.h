#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGachaContent.h"

namespace nativeextensions::sdk::data::gamedata {

// One item of the catalog; a gacha is an item whose isGacha is true and whose
// content lists what it can give. The parse reads no key for reportingName.
class NuvolaneItemData : public Record<NuvolaneItemData> {
public:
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

    // The gacha contents, each made by its constructor from the element's members;
    // shared with the player-data items, which read "content" the same way.
    static void readContent(List<helpers::gamedata::NuvolaneGachaContent>& out,
                            const engine::json::Value& v);
    static engine::json::Value writeContent(
        const List<helpers::gamedata::NuvolaneGachaContent>& content);

    static constexpr auto fields() {
        return std::tuple{
            standard("id", &NuvolaneItemData::id),
            standard("name", &NuvolaneItemData::name),
            standard("initialValue", &NuvolaneItemData::initialValue),
            standard("type", &NuvolaneItemData::type),
            writeOnly("reportingName", &NuvolaneItemData::reportingName),
            standard("imageUrl", &NuvolaneItemData::imageUrl),
            standard("displayName", &NuvolaneItemData::displayName),
            standard("displayDescription", &NuvolaneItemData::displayDescription),
            standard("isGacha", &NuvolaneItemData::isGacha),
            custom("content", &NuvolaneItemData::content, &readContent, &writeContent),
            standard("properties", &NuvolaneItemData::properties),
            standard("limit", &NuvolaneItemData::limit),
            standard("isUnique", &NuvolaneItemData::isUnique)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
