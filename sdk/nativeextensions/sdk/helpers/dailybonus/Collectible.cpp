#include "sdk/nativeextensions/sdk/helpers/dailybonus/Collectible.h"
