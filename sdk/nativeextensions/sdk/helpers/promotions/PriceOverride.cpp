#include "sdk/nativeextensions/sdk/helpers/promotions/PriceOverride.h"
