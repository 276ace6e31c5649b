#include "sdk/nativeextensions/sdk/data/ErrorData.h"
