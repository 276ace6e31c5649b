#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGameData.h"
