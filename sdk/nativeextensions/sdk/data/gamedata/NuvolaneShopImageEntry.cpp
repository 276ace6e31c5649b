#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"
