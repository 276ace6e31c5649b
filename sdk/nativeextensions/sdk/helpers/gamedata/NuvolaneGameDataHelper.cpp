#include "sdk/nativeextensions/sdk/helpers/gamedata/NuvolaneGameDataHelper.h"

namespace nativeextensions::sdk::helpers::gamedata {

// The records and lookups of the game-data catalog build on this; until then an
// update keeps nothing.
void NuvolaneGameDataHelper::UpdateNuvolaneGameData(const engine::json::Value&) {}

}  // namespace nativeextensions::sdk::helpers::gamedata
