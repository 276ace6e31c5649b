#include "sdk/nativeextensions/sdk/data/rewards/AdvertisementRewardData.h"
