#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDailyBonus.h"
