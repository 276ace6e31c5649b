#include "sdk/nativeextensions/sdk/helpers/packages/PackageItem.h"
