#include "sdk/nativeextensions/sdk/helpers/EntityAmount.h"
