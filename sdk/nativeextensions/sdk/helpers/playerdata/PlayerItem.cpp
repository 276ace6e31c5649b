#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerItem.h"
