#include "sdk/nativeextensions/sdk/data/playerdata/InventoryData.h"
