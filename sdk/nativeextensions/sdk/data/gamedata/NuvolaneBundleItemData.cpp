#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleItemData.h"
