#include "sdk/nativeextensions/sdk/helpers/gamedata/BundlePrice.h"
