#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleData.h"
