/*
 * Puts the static state of Nuvolane, then NuvolaneGPG, back through their own reset calls.
 */
#include "sdk/nativeextensions/ClassWideState.h"

#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions {

void resetClassWideState() {
    sdk::Nuvolane::resetForTests();
    gpg::NuvolaneGPG::resetForTests();
}

}  // namespace nativeextensions
