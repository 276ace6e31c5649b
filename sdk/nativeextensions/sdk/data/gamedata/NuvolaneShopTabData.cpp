#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopTabData.h"
