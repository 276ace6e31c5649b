#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopEntryData.h"
