/*
 * Looks for a cached picture through the SDK singleton and falls back to a download request.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogImage.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions::sdk::helpers::gamedata {

CatalogImage::Text CatalogImage::GetImagePath(const Text& imageUrl, std::int32_t id,
                                              const char* imageType) {
    auto& sdk = Nuvolane::GetInstance();
    if (auto path = sdk.GetImagePath(imageUrl))
        return path;
    // No earlier request is remembered here, so each call without a cached path reaches this line.
    sdk.RequestImage(imageUrl, id, std::string(imageType));
    return std::nullopt;
}

}  // namespace nativeextensions::sdk::helpers::gamedata
