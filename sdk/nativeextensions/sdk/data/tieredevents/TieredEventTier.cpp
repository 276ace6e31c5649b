#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventTier.h"
