#include "sdk/nativeextensions/sdk/data/playerdata/PerkAddition.h"
