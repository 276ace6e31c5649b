#include "sdk/nativeextensions/sdk/data/userdata/ConflictedGameStateObjectData.h"
