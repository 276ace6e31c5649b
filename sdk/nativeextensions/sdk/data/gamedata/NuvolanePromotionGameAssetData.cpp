#include "sdk/nativeextensions/sdk/data/gamedata/NuvolanePromotionGameAssetData.h"
