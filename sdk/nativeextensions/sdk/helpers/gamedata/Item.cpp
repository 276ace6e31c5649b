/*
 * Builds a catalog item, turning its plain gacha records into shared GachaContent objects, and
 * sends its picture questions to CatalogImage.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"

#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogImage.h"

namespace nativeextensions::sdk::helpers::gamedata {

Item::Item(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text reportingName,
           Text displayName, Text displayDescription, bool isGacha,
           const std::optional<std::vector<NuvolaneGachaContent>>& content,
           engine::json::Value properties, std::int32_t limit, bool isUnique)
    : Id(id),
      Name(std::move(name)),
      Type(type),
      ImageURL(std::move(imageUrl)),
      ReportingName(std::move(reportingName)),
      DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)),
      IsGacha(isGacha),
      Properties(std::move(properties)),
      Limit(limit),
      IsUnique(isUnique) {
    // Null and empty lists both leave Content empty. The test does not look at IsGacha, so records
    // given for an ordinary item are kept too.
    if (content) {
        for (const auto& c : *content) {
            // Keeps order and duplicates: three records, two of them equal, give three separate
            // objects.
            Content.push_back(std::make_shared<GachaContent>(c.id, c.type, c.amount, c.weight,
                                                             c.position, c.imageUrl));
        }
    }
}

Item::Text Item::GetImagePath() const {
    // A gacha asks with "item" as well, since it is the same class.
    return CatalogImage::GetImagePath(ImageURL, Id, "item");
}

bool Item::HasImage() const {
    return CatalogImage::HasImage(ImageURL);
}

}  // namespace nativeextensions::sdk::helpers::gamedata
