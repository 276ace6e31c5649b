#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.h"
