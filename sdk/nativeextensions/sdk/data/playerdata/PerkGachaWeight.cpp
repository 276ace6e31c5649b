#include "sdk/nativeextensions/sdk/data/playerdata/PerkGachaWeight.h"
