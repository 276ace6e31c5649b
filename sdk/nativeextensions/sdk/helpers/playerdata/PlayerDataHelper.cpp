#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerDataHelper.h"

namespace nativeextensions::sdk::helpers::playerdata {

// The wallet and inventory records build on this; until then an update keeps
// nothing.
void PlayerDataHelper::UpdatePlayerData(const std::optional<std::string>&,
                                        const std::optional<std::string>&) {}

}  // namespace nativeextensions::sdk::helpers::playerdata
