#pragma once

namespace game {

// Puts every class-wide field of the game (and of the SDK bridge) back to its
// start value, so that each test begins from a fresh run.
void resetClassWideState();

}  // namespace game
