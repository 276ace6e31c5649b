/*
 * Stores a currency's values and forwards its picture questions to CatalogImage, adding the
 * currency's own id and type text.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/Currency.h"

#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogImage.h"

namespace nativeextensions::sdk::helpers::gamedata {

Currency::Currency(std::int32_t id, Text name, std::int32_t type, Text imageUrl, Text displayName,
                   Text displayDescription, std::int32_t limit)
    : Id(id),
      Name(std::move(name)),
      Type(type),
      ImageUrl(std::move(imageUrl)),
      DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)),
      Limit(limit) {}

Currency::Text Currency::GetImagePath() const {
    // The id and "currency" travel with the request, so that the later image-load event can be
    // matched to this object.
    return CatalogImage::GetImagePath(ImageUrl, Id, "currency");
}

bool Currency::HasImage() const {
    return CatalogImage::HasImage(ImageUrl);
}

}  // namespace nativeextensions::sdk::helpers::gamedata
