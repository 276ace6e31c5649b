#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/GachaContent.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGachaContent.h"

namespace nativeextensions::sdk::helpers::gamedata {

// One item of the catalog; a gacha is an item whose IsGacha is true. Unlike the
// other catalog objects it keeps its values in public fields.
class Item {
public:
    using Text = std::optional<std::string>;
    Item(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text reportingName,
         Text displayName, Text displayDescription, bool isGacha,
         const std::optional<std::vector<NuvolaneGachaContent>>& content,
         engine::json::Value properties, std::int32_t limit, bool isUnique);
    virtual ~Item() = default;

    Text GetImagePath() const;
    bool HasImage() const;

    std::int32_t Id;
    Text Name;
    std::int32_t Type;
    Text ImageURL;
    Text ReportingName;
    Text DisplayName;
    Text DisplayDescription;
    bool IsGacha;
    std::vector<std::shared_ptr<GachaContent>> Content;
    engine::json::Value Properties;
    std::int32_t Limit;
    bool IsUnique;
};

}  // namespace nativeextensions::sdk::helpers::gamedata
