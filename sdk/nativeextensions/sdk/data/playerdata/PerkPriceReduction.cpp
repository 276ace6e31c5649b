#include "sdk/nativeextensions/sdk/data/playerdata/PerkPriceReduction.h"
