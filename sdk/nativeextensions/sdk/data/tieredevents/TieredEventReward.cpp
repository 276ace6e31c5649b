#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventReward.h"
