#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneCollectible.h"
