/*
 * Builds the shop by making one shared Tab per tab record; the nested entry and image records are
 * converted further down, by the Tab constructor.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Shop.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::gamedata {

using data::gamedata::NuvolaneShopTabData;

Shop::Shop(const std::optional<std::vector<NuvolaneShopTabData>>& shop)
    : Tabs(ObjectList::from(shop, [](const NuvolaneShopTabData& t) {
          return std::make_shared<Tab>(t.name, t.entries, t.imageEntries, t.properties);
      })) {}

}  // namespace nativeextensions::sdk::helpers::gamedata
