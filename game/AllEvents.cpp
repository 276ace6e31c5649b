/*
 * Builds the game's list of event types once, on the first call, and supplies the copy and text
 * forms of its event.
 */
#include "game/AllEvents.h"

namespace game {

const std::vector<std::string>& AllEvents::types() {
    static const std::vector<std::string> all = {
        VYBOR_UROVNIA,
        WIN,
        LOOSE,
        ACH_IN_LEVEL,
        START_HINT,
        GO_TO_MENU,
        RESTART_LEVEL,
        NEXT_LEVEL,
        SUBMIT_SCORE,
        SHOW_ACHIEVEMENTS,
        START_SUCCESS_ANIMATION,
        START_FAIL_ANIMATION,
        CLEAR,
        GOTOCOMICS,
        SMENA_GRAFIKI,
        SAVING_FUNCTION,
        BEZ_PROMEZ,
        SIGN_OUT_GOOGLE_STATS,
    };
    return all;
}

// Type and both flags go through the constructor; a field added to the class must be copied here
// too.
std::unique_ptr<engine::Event> AllEvents::clone() const {
    return std::make_unique<AllEvents>(type(), bubbles(), cancelable());
}

std::string AllEvents::toString() const {
    return formatToString("AllEvents");
}

}  // namespace game
