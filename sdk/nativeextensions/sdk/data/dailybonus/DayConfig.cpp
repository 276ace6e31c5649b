#include "sdk/nativeextensions/sdk/data/dailybonus/DayConfig.h"
