#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopTabData.h"
#include "sdk/nativeextensions/sdk/helpers/gamedata/Tab.h"

namespace nativeextensions::sdk::helpers::gamedata {

// The shop: its tabs in the game-data document's order.
class Shop {
public:
    explicit Shop(const std::optional<std::vector<data::gamedata::NuvolaneShopTabData>>& shop);

    const std::vector<std::shared_ptr<Tab>>& GetTabs() const { return Tabs; }

private:
    std::vector<std::shared_ptr<Tab>> Tabs;
};

}  // namespace nativeextensions::sdk::helpers::gamedata
