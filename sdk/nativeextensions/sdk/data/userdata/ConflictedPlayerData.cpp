#include "sdk/nativeextensions/sdk/data/userdata/ConflictedPlayerData.h"
