/*
 * Builds a shop tab from its record parts: entry records become Entry objects here, and image
 * records go through the conversion that Entry also uses for its own images.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Tab.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::gamedata {

using data::gamedata::NuvolaneShopEntryData;

Tab::Tab(Text name, const std::optional<std::vector<NuvolaneShopEntryData>>& entries,
         const std::optional<std::vector<data::gamedata::NuvolaneShopImageEntry>>& imageEntries,
         engine::json::Value properties)
    : Name(std::move(name)),
      Entries(ObjectList::from(entries,
                               [](const NuvolaneShopEntryData& e) {
                                   // An entry's own image records are passed on unconverted, and
                                   // the Entry constructor turns them into objects.
                                   return std::make_shared<Entry>(e.id, e.type, e.label, e.position,
                                                                  e.imageEntries, e.properties);
                               })),
      ImageEntries(Entry::imageEntriesFrom(imageEntries)),
      Properties(std::move(properties)) {}

}  // namespace nativeextensions::sdk::helpers::gamedata
