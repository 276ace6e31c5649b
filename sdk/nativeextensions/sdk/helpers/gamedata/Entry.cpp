/*
 * Builds a shop entry from record values, and holds the conversion of image records that both
 * entries and tabs use.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Entry.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::gamedata {

using data::gamedata::NuvolaneShopImageEntry;

Entry::Entry(std::int32_t id, Text type, Text label, std::int32_t position,
             const std::optional<std::vector<NuvolaneShopImageEntry>>& imageEntries,
             engine::json::Value properties)
    : Id(id),
      Type(std::move(type)),
      Label(std::move(label)),
      Position(position),
      ImageEntries(imageEntriesFrom(imageEntries)),
      Properties(std::move(properties)) {}

// Being static, it needs no Entry: the constructor can call it while its members are still being
// set, and Tab can call it for its own images.
std::vector<std::shared_ptr<ImageEntry>> Entry::imageEntriesFrom(
    const std::optional<std::vector<NuvolaneShopImageEntry>>& records) {
    return ObjectList::from(records, [](const NuvolaneShopImageEntry& e) {
        return std::make_shared<ImageEntry>(e.name, e.imageUrl);
    });
}

}  // namespace nativeextensions::sdk::helpers::gamedata
