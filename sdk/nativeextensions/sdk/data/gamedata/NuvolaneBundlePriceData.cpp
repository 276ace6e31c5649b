#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundlePriceData.h"
