#include "sdk/nativeextensions/sdk/data/packages/PackageItemData.h"
