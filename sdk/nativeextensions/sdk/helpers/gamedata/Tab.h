/*
 * Groups the entries, images and properties of one shop tab. The tab has no setters and its lists
 * are handed out as const references, but the entries behind the pointers can still be changed
 * through their own setters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopEntryData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Entry.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/ImageEntry.h"

namespace nativeextensions::sdk::helpers::gamedata {

// One tab of the shop with its entries and images.
class Tab {
public:
    using Text = std::optional<std::string>;
    Tab(Text name, const std::optional<std::vector<data::gamedata::NuvolaneShopEntryData>>& entries,
        const std::optional<std::vector<data::gamedata::NuvolaneShopImageEntry>>& imageEntries,
        engine::json::Value properties);

    const Text& GetName() const { return Name; }
    const std::vector<std::shared_ptr<Entry>>& GetEntries() const { return Entries; }
    // These are the tab's own images; those of an entry are kept in that entry and are not
    // repeated here.
    const std::vector<std::shared_ptr<ImageEntry>>& GetImageEntries() const { return ImageEntries; }
    const engine::json::Value& GetProperties() const { return Properties; }

private:
    Text Name;
    std::vector<std::shared_ptr<Entry>> Entries;
    std::vector<std::shared_ptr<ImageEntry>> ImageEntries;
    engine::json::Value Properties;
};

}  // namespace nativeextensions::sdk::helpers::gamedata
