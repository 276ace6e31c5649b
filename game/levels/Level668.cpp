/*
 * Runs a level of three steps: a tap on the balloon, a timed hold on the character and a last tap
 * on her. Each step sets otchet, and atCount opens the next one at the end of the phase. The hold
 * is a race between count 350 and the release seen by upping.
 */
#include "game/levels/Level668.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 until the hold succeeds; 1 after it (the last tap is awaited).
constexpr std::int32_t HELD = 1;
}  // namespace

Level668::Level668(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_068") {
    onInstance("z_bal", &Level668::clickBal);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level668::upping);
    START_RENDER();
}

void Level668::clickBal(engine::MouseEvent&) {
    // The balloon counts once; a second tap would restart the phase at 100.
    offInstance("z_bal", &Level668::clickBal);
    SOLVED(1);
    KADR(2);
    Zvuki::PLAY_QZ3(78);
    otchet = 100;
}

void Level668::clickHer(engine::MouseEvent&) {
    if (!idle())
        return;
    // The same handler serves the hold and the last tap, told apart by SOST.
    if (SOST == HELD) {
        OUTCOME_STEP(5, 81, 900);  // the laugh
    } else {
        _down = true;
        otchet = 300;
    }
}

void Level668::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    // A release at count 320, say, moves to 500 and loses at 575.
    OUTCOME_STEP(3, 79, 500);
}

void Level668::atCount(std::int32_t value) {
    switch (value) {
        case 180:
            otchet = 0;
            onInstance("z_her", &Level668::clickHer);
            break;
        case 350:
            SOST = HELD;
            SOLVED(2);
            // _down is still set, so without this the release after a successful hold would lose.
            offLayer(engine::MouseEvent::MOUSE_UP, &Level668::upping);
            KADR(4);
            Zvuki::PLAY_QZ3(80);
            otchet = 700;
            break;
        case 575:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 775:
            otchet = 0;
            break;
        case 980:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level668::cleanUpBeforeRemoving() {
    CLEAN_UP();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
