#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDayConfig.h"
