#include "game/ClassWideState.h"

#include "game/AllReklama.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"

namespace game {

void resetClassWideState() {
    PhisicConstants::resetForTests();
    Zvuki::resetForTests();
    AllReklama::resetForTests();
}

}  // namespace game
