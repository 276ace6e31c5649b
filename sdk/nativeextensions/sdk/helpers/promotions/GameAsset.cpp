#include "sdk/nativeextensions/sdk/helpers/promotions/GameAsset.h"
