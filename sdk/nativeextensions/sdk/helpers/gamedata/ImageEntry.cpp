#include "sdk/nativeextensions/sdk/helpers/gamedata/ImageEntry.h"
