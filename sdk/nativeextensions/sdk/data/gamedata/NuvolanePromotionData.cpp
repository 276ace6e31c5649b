#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionData.h"
