#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"

#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"

namespace nativeextensions::sdk::data::playerdata {

UniquePlayerItemData::UniquePlayerItemData(const helpers::gamedata::Item& item)
    : id(item.Id),
      name(item.Name),
      type(item.Type),
      reportingName(item.ReportingName),
      imageUrl(item.ImageURL),
      displayName(item.DisplayName),
      displayDescription(item.DisplayDescription),
      isGacha(item.IsGacha),
      content(std::vector<helpers::gamedata::NuvolaneGachaContent>{}),
      properties(item.Properties),
      limit(item.Limit),
      isUnique(item.IsUnique) {
    for (const auto& c : item.Content) {
        content->emplace_back(c->GetId(), c->GetType(), c->GetAmount(), c->GetWeight(),
                              c->GetPosition(), c->getImageUrl());
    }
}

}  // namespace nativeextensions::sdk::data::playerdata
