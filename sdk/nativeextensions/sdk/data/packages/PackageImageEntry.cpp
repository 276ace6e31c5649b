#include "sdk/nativeextensions/sdk/data/packages/PackageImageEntry.h"
