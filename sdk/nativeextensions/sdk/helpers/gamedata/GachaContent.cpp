/*
 * Fills a gacha result from values passed in, moving the two texts into place and storing the
 * numbers without a check.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/GachaContent.h"

namespace nativeextensions::sdk::helpers::gamedata {

GachaContent::GachaContent(std::int32_t id, Text type, std::int32_t amount, std::int32_t weight,
                           std::int32_t position, Text imageUrl)
    : Id(id),
      Type(std::move(type)),
      Amount(amount),
      Weight(weight),
      Position(position),
      ImageUrl(std::move(imageUrl)) {}

}  // namespace nativeextensions::sdk::helpers::gamedata
