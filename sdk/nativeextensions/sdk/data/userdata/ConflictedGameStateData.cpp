#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateData.h"
