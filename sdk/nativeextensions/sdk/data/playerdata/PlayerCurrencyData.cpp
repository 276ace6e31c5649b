#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"
