/*
 * Defines the constructor that sets every field of the plain gacha value.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGachaContent.h"

namespace nativeextensions::sdk::helpers::gamedata {

// Parameters share the fields' names: in type(std::move(type)) the outer name is the field, the
// inner one the parameter. Inside a body, the bare name would mean the moved-from parameter.
NuvolaneGachaContent::NuvolaneGachaContent(std::int32_t id, std::optional<std::string> type,
                                           std::int32_t amount, std::int32_t weight,
                                           std::int32_t position,
                                           std::optional<std::string> imageUrl)
    : id(id),
      type(std::move(type)),
      amount(amount),
      weight(weight),
      position(position),
      imageUrl(std::move(imageUrl)) {}

}  // namespace nativeextensions::sdk::helpers::gamedata
