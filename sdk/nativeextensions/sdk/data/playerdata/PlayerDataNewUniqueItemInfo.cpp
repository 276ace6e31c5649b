#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataNewUniqueItemInfo.h"
