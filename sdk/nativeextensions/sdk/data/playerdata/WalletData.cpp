#include "sdk/nativeextensions/sdk/data/playerdata/WalletData.h"
