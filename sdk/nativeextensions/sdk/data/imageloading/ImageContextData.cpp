#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.h"
