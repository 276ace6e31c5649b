#include "sdk/nativeextensions/sdk/data/packages/PackageData.h"
