#include "sdk/nativeextensions/ClassWideState.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions {

void resetClassWideState() {
    sdk::Nuvolane::resetForTests();
}

}  // namespace nativeextensions
