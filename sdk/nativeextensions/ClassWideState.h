#pragma once

namespace nativeextensions {

// Resets every class-wide state of the SDK bridge (tests and the runner's restarts).
void resetClassWideState();

}  // namespace nativeextensions
