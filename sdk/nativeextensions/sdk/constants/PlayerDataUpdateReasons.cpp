#include "sdk/nativeextensions/sdk/constants/PlayerDataUpdateReasons.h"
