#include "sdk/nativeextensions/sdk/helpers/promotions/AffectedEntity.h"
