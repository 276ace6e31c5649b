#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
