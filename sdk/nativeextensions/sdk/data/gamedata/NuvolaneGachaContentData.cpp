#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneGachaContentData.h"
