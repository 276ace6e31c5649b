#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"
