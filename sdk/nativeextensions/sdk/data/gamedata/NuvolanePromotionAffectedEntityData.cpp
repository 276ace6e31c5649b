#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionAffectedEntityData.h"
