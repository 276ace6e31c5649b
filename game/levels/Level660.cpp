/*
 * Runs a level whose first press on the egg splits it into two branches, both kept in SOST.
 * Holding until the counter reaches 150 jumps to HELD, from where one tap on the egg and one
 * anywhere win. Letting go earlier sets LET_GO, and three more taps on the egg then lead to the
 * loss. clickEgg() serves both branches and ignores presses while otchet is running.
 */
#include "game/levels/Level660.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 start; 1 let go; 2 to 4 the taps after letting go; 5 held.
constexpr std::int32_t LET_GO = 1;
constexpr std::int32_t LAST_TAP = 4;
constexpr std::int32_t HELD = 5;
}  // namespace

Level660::Level660(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_060") {
    onInstance("z_egg", &Level660::clickEgg);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level660::upping);
    START_RENDER();
}

void Level660::clickEgg(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == 0) {
        _down = true;
        // atCount() ends the hold at 150, 50 frames on, unless upping() sets the counter to 300
        // first.
        otchet = 100;  // the hold
    } else if (SOST >= LET_GO && SOST < LAST_TAP) {
        SOST += 1;
        // The frame follows the step: the first tap after letting go makes SOST 2 and shows frame
        // 3, the third makes it 4 and shows frame 5.
        KADR(SOST + 1);
        if (SOST == 2) {
            Zvuki::PLAY_QZ3(42);
            otchet = 400;
        } else if (SOST == 3) {
            Zvuki::PLAY_QZ3(43);
            otchet = 500;
        } else {
            // The third tap: no handler may stay on while the counter runs from 600 to the loss at
            // 730.
            DEL_LIS();
            Zvuki::DOP_CH_3(714);
            otchet = 600;
        }
    } else if (SOST == HELD) {
        offInstance("z_egg", &Level660::clickEgg);
        SOLVED(2);
        KADR(7);
        Zvuki::PLAY_QZ3(45);
        otchet = 1000;
    }
}

void Level660::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    LOCK_HINT();
    // The hold cannot be tried again, so the release handler has no more use.
    offLayer(engine::MouseEvent::MOUSE_UP, &Level660::upping);
    SOST = LET_GO;
    KADR(2);
    Zvuki::PLAY_QZ3(41);
    otchet = 300;
}

void Level660::clickWin(engine::MouseEvent&) {
    OUTCOME_STEP(8, 46, 1100);  // the laugh
}

void Level660::atCount(std::int32_t value) {
    switch (value) {
        case 150:  // held long enough, whatever the pointer does now
            _down = false;
            offLayer(engine::MouseEvent::MOUSE_UP, &Level660::upping);
            SOLVED(1);
            SOST = HELD;
            KADR(6);
            Zvuki::PLAY_QZ3(44);
            otchet = 900;
            break;
        // The achievement comes 30 frames after letting go; 10 frames later the egg takes taps
        // again.
        case 330:
            dispatchAch();
            break;
        // Ends of the pauses after letting go (340), after the first and second tap (440, 515) and
        // after the completed hold (930). The egg's handler stayed on, so clearing the counter is
        // enough.
        case 340:
        case 440:
        case 515:
        case 930:
            otchet = 0;
            break;
        case 730:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 1030:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level660::clickWin);
            break;
        case 1180:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level660::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
