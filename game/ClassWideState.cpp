/*
 * Runs the reset of each game class listed here and then the SDK bridge's; a class that gains
 * static state needs its call added, or values carry over between tests.
 */
#include "game/ClassWideState.h"

#include "game/AllReklama.h"
#include "game/GameSettings.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/Zvuki.h"
#include "game/levels/LevelFactory.h"
#include "sdk/nativeextensions/ClassWideState.h"

namespace game {

void resetClassWideState() {
    PhisicConstants::resetForTests();
    Zvuki::resetForTests();
    AllReklama::resetForTests();
    SSYLKI::resetForTests();
    GameSettings::resetForTests();
    levels::LevelFactory::resetForTests();
    nativeextensions::resetClassWideState();
}

}  // namespace game
