#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.h"
