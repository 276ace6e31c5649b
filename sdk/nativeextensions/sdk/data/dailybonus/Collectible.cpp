#include "sdk/nativeextensions/sdk/data/dailybonus/Collectible.h"
