#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneCurrencyData.h"
