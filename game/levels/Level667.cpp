/*
 * Runs a level of two timed holds on a coin followed by three taps on it. A press starts otchet at
 * the base of a hold, and the hold succeeds if atCount sees its last count before upping sees a
 * release. SOST tells both handlers which stage a press or release belongs to, while _down marks a
 * hold still undecided. Input on the coin counts only when idle, so each phase has to bring otchet
 * back to 0 before the next press.
 */
#include "game/levels/Level667.h"

#include "engine/EventLoop.h"
#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 to 2 short presses so far (the first hold can be tried); 3 the third;
// 10 after the first hold; 20 to 22 taps after the second hold; 23 the last tap.
constexpr std::int32_t LAST_SHORT = 3;
constexpr std::int32_t FIRST_HELD = 10;
constexpr std::int32_t SECOND_HELD = 20;
constexpr std::int32_t LAST_TAP = 23;
}  // namespace

Level667::Level667(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_067") {
    onInstance("z_coin", &Level667::clickCoin);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level667::upping);
    START_RENDER();
}

void Level667::clickCoin(engine::MouseEvent&) {
    if (!idle())
        return;
    // The first hold counts from 100 to 150 and the second from 700 to 750. A release at 130
    // therefore counts as a short press, one at 730 as a loss.
    if (SOST < LAST_SHORT) {
        _down = true;
        otchet = 100;
    } else if (SOST == FIRST_HELD) {
        _down = true;
        otchet = 700;
    } else if (SOST >= SECOND_HELD && SOST < LAST_TAP) {
        SOST += 1;
        // SOST 21, 22 and 23 show frames 7, 8 and 9.
        KADR(SOST - 14);
        if (SOST == SECOND_HELD + 1) {
            SOLVED(1);
            Zvuki::PLAY_QZ3(74);
            otchet = 1200;
        } else if (SOST == SECOND_HELD + 2) {
            SOLVED(1);
            Zvuki::DOP_CH_3(721);
            otchet = 1400;
        } else {
            DEL_LIS();
            LOCK_HINT();
            Zvuki::PLAY_QZ3(76);
            otchet = 1700;
        }
    }
}

void Level667::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    if (SOST < LAST_SHORT) {
        _down = false;
        SOST += 1;
        // Through frame 1, so that a picture shown again starts afresh.
        KADR(1);
        KADR(engine::randomUnit() < 0.5 ? 2 : 3);
        Zvuki::PLAY_QZ3(71);
        // The first two short presses return to idle at 340; the third runs from 400 to the loss
        // at 470.
        if (SOST < LAST_SHORT) {
            otchet = 300;
        } else {
            DEL_LIS();
            LOCK_HINT();
            otchet = 400;
        }
    } else if (SOST == FIRST_HELD) {
        _down = false;
        OUTCOME_STEP(5, 73, 900);
    }
}

void Level667::atCount(std::int32_t value) {
    switch (value) {
        // SOST moves to FIRST_HELD while the pointer is still down. If _down stayed set, letting
        // go would enter that branch of upping and lose.
        case 150:
            SOLVED(0);
            SOST = FIRST_HELD;
            KADR(4);
            Zvuki::PLAY_QZ3(72);
            otchet = 600;
            _down = false;  // the release that follows does nothing
            break;
        case 340:
        case 620:
        case 1120:
        case 1250:
        case 1540:
            otchet = 0;
            break;
        case 470:
        case 970:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 750:
            SOLVED(1);
            // The second hold is decided, so its release must no longer reach the losing branch;
            // _down may stay set because nothing reads it after this.
            offLayer(engine::MouseEvent::MOUSE_UP, &Level667::upping);
            SOST = SECOND_HELD;
            KADR(6);
            Zvuki::PLAY_QZ3(75);
            otchet = 1100;
            break;
        // otchet is left alone here, so the count runs on to the win at 1855.
        case 1775:
            KADR(10);
            Zvuki::PLAY_QZ3(77);  // the laugh
            break;
        case 1855:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level667::cleanUpBeforeRemoving() {
    CLEAN_UP({Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
