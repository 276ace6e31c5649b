/*
 * Runs a level of three steps: a tap on the character, a timed hold on it and a tap anywhere.
 * clickDude() handles the first two, told apart by SOST, while otchet both blocks presses during a
 * reaction and measures the hold. Either upping() ends the hold with the loss, or atCount()
 * completes it at 350 and later attaches clickWin().
 */
#include "game/levels/Level663.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 start; 1 after the first tap (the hold can be made).
constexpr std::int32_t TAPPED = 1;
}  // namespace

Level663::Level663(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_063") {
    onInstance("z_dude", &Level663::clickDude);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level663::upping);
    START_RENDER();
}

void Level663::clickDude(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == 0) {
        SOST = TAPPED;
        SOLVED(1);
        KADR(2);
        Zvuki::DOP_CH_3(718);
        otchet = 100;
    } else if (SOST == TAPPED) {
        // Needs a new press after 190: keeping the pointer down from the first tap does not start
        // the hold.
        _down = true;
        otchet = 300;  // the hold
    }
}

void Level663::upping(engine::MouseEvent&) {
    // The handler is on from the start, so the release of the first tap also comes here and must
    // be ignored.
    if (!_down)
        return;
    _down = false;
    // The counter leaves the hold's range of 300 to 350 and runs from 500 to the loss at 580.
    OUTCOME_STEP(3, 52, 500);
}

void Level663::clickWin(engine::MouseEvent&) {
    OUTCOME_STEP(5, 54, 900);  // the laugh
}

void Level663::atCount(std::int32_t value) {
    switch (value) {
        case 190:
            otchet = 0;
            break;
        case 350:  // held long enough, whatever the pointer does now
            _down = false;
            // Takes off the character's handler too, so the next press that counts is the one
            // clickWin() gets from 750 on.
            DEL_LIS();
            SOLVED(2);
            KADR(4);
            Zvuki::PLAY_QZ3(53);
            otchet = 700;
            break;
        case 580:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 750:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level663::clickWin);
            break;
        case 980:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level663::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
