/*
 * Runs a level built on a timed hold of the board that may fail twice. clickDoska() starts the
 * hold, upping() counts early releases in SOST, and atCount() completes it at 550 by setting SOST
 * to HELD. The later steps also use SOST, with clickWin() taking the two closing taps, and presses
 * are ignored while otchet is not 0.
 */
#include "game/levels/Level661.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 to 2 early releases so far; 3 the third (the loss); 5 held; 6 board
// tapped; 7 after the first tap anywhere.
constexpr std::int32_t LOST = 3;
constexpr std::int32_t HELD = 5;
constexpr std::int32_t TAPPED = 6;
constexpr std::int32_t FIRST_TAP = 7;
}  // namespace

Level661::Level661(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_061") {
    onInstance("z_doska", &Level661::clickDoska);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level661::upping);
    START_RENDER();
}

void Level661::clickDoska(engine::MouseEvent&) {
    if (!idle())
        return;
    // Values 0 to 2 all allow another attempt, so SOST is both the number of failures and the
    // step.
    if (SOST < LOST) {
        _down = true;
        otchet = 500;  // the hold
    } else if (SOST == HELD) {
        SOST = TAPPED;
        offInstance("z_doska", &Level661::clickDoska);
        SOLVED(2);
        KADR(5);
        Zvuki::DOP_CH_3(715);
        otchet = 700;
    }
}

void Level661::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    // The first and second early release return to the start after 50 frames; the third makes SOST
    // 3, which clickDoska() no longer accepts.
    SOST += 1;
    if (SOST < LOST) {
        KADR(2);
        Zvuki::PLAY_QZ3(47);
        // Also breaks off the hold: the counter goes on from 100 and cannot reach 550.
        otchet = 100;
    } else {
        OUTCOME_STEP(3, 48, 300);
    }
}

void Level661::clickWin(engine::MouseEvent&) {
    if (!idle())
        return;
    // One handler for both taps; the counter runs from 1000 to 1210 between them, and a tap in
    // that time is ignored.
    if (SOST == TAPPED) {
        SOST = FIRST_TAP;
        SOLVED(2);
        KADR(6);
        Zvuki::DOP_CH_3(716);
        otchet = 1000;
    } else if (SOST == FIRST_TAP) {
        OUTCOME_STEP(7, 50, 1500);  // the laugh
    }
}

void Level661::atCount(std::int32_t value) {
    switch (value) {
        case 150:
            otchet = 0;
            KADR(1);
            break;
        case 370:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 550:  // held long enough, whatever the pointer does now
            _down = false;
            offLayer(engine::MouseEvent::MOUSE_UP, &Level661::upping);
            SOLVED(1);
            // Set outright, so earlier failures are forgotten: with two releases SOST goes from 2
            // to 5.
            SOST = HELD;
            KADR(4);
            Zvuki::PLAY_QZ3(49);
            otchet = 600;
            break;
        // Presses count again after the hold (600 to 615) and after the first tap anywhere (1000
        // to 1210).
        case 615:
        case 1210:
            otchet = 0;
            break;
        // The board's handler is gone by now, so from here a press on the board is just a tap
        // anywhere.
        case 865:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level661::clickWin);
            break;
        case 1580:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level661::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
