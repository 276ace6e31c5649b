#include "sdk/nativeextensions/sdk/helpers/promotions/ExtraEntity.h"
