#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionPriceOverrideData.h"
