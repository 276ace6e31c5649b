#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerCurrency.h"
