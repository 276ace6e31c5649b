#include "sdk/nativeextensions/sdk/constants/NuvolaneAdTypes.h"
