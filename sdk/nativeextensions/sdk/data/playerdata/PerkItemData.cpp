#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.h"
