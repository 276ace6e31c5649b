#include "sdk/nativeextensions/sdk/helpers/playerdata/UniquePlayerItem.h"
