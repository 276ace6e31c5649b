/*
 * Builds a bundle from the values of its catalog record, giving each price and item record a
 * shared object of its own, and passes picture questions to CatalogImage with the bundle's URL and
 * id.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Bundle.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogImage.h"

namespace nativeextensions::sdk::helpers::gamedata {

using data::gamedata::NuvolaneBundleItemData;
using data::gamedata::NuvolaneBundlePriceData;

Bundle::Bundle(std::int32_t id, Text name,
               const std::optional<std::vector<NuvolaneBundlePriceData>>& prices,
               const std::optional<std::vector<NuvolaneBundleItemData>>& items, Text imageURL,
               Text displayName, Text displayDescription, engine::json::Value properties)
    : Id(id),
      Name(std::move(name)),
      Prices(ObjectList::from(prices,
                              [](const NuvolaneBundlePriceData& p) {
                                  // The record is const here, so the new price holds plain copies
                                  // of its two numbers and no link back to the record.
                                  return std::make_shared<BundlePrice>(p.currencyId, p.value);
                              })),
      Items(ObjectList::from(items,
                             [](const NuvolaneBundleItemData& i) {
                                 return std::make_shared<BundleItem>(i.id, i.type, i.amount);
                             })),
      ImageURL(std::move(imageURL)),
      DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)),
      Properties(std::move(properties)) {}

Bundle::Text Bundle::GetImagePath() const {
    // An id alone does not tell a bundle from an item with the same number; the type text sent
    // along does.
    return CatalogImage::GetImagePath(ImageURL, Id, "bundle");
}

bool Bundle::HasImage() const {
    // Tests the URL text alone, so true does not mean that the picture has been downloaded.
    return CatalogImage::HasImage(ImageURL);
}

}  // namespace nativeextensions::sdk::helpers::gamedata
