#include "sdk/nativeextensions/sdk/data/rewards/NotificationRewardData.h"
