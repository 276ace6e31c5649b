#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionExtraEntityData.h"
