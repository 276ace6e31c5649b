#include "sdk/nativeextensions/sdk/helpers/gamedata/BundleItem.h"
