#include "sdk/nativeextensions/sdk/data/userdata/OtherUsersGameStateData.h"
