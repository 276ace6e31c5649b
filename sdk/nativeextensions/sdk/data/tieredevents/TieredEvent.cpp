#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.h"
