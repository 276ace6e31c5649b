#include "game/levels/Level666.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: even 0 to 4, a hold can be tried (short presses so far: SOST / 2); odd 1
// to 5, a short press awaits its tap; 6 the losing tap; then the states below.
constexpr std::int32_t LAST_SHORT = 5;
constexpr std::int32_t LOSING_TAP = 6;
constexpr std::int32_t HELD = 10;
constexpr std::int32_t PRESSES_MADE = 11;
constexpr std::int32_t LAST_TAP = 12;
constexpr std::int32_t PRESSES_NEEDED = 5;
}  // namespace

Level666::Level666(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_066") {
    SOLVED(1);  // the first hint is the hold's
    onInstance("z_tarakan", &Level666::clickTarakan);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level666::upping);
    START_RENDER();
}

void Level666::clickTarakan(engine::MouseEvent&) {
    if (!idle() || SOST > LAST_SHORT)
        return;
    if (SOST % 2 == 0) {
        _down = true;
        otchet = 100;
        KADR(2);
        Zvuki::PLAY_QZ3(68);
        return;
    }
    SOST += 1;
    KADR(3);
    Zvuki::PLAY_QZ3(69);
    if (SOST < LOSING_TAP) {
        SOLVED(1);
        otchet = 400;
    } else {
        DEL_LIS();
        otchet = 500;
    }
}

void Level666::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    SOST += 1;
    if (SOST < LAST_SHORT)
        SOLVED(0);
    else
        LOCK_HINT();
    // An early release lets the 20 frames of the press run out; a later one ends it now.
    if (otchet > 119)
        otchet = 0;
}

void Level666::clickAll(engine::MouseEvent&) {
    if (SOST == HELD) {
        r1 += 1;
        if (r1 == PRESSES_NEEDED) {
            SOST = PRESSES_MADE;
            SOLVED(3);
            Zvuki::DOP_CH_3(720);
            KADR(5);
            otchet = 1300;
        }
    } else if (SOST == LAST_TAP) {
        OUTCOME_STEP(6, 70, 1500);  // the laugh
    }
}

void Level666::atCount(std::int32_t value) {
    switch (value) {
        case 120:
            if (!_down)
                otchet = 0;
            break;
        case 145:
            DEL_LIS();
            HINTS_FUNCITON(2, 2, 1);  // a shown hint turns into step 2's, still locked
            KADR(4);
            Zvuki::DOP_CH_3(719);
            otchet = 700;
            SOST = HELD;
            break;
        case 415:
            otchet = 0;
            break;
        case 550:
        case 1135:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 730:
            dispatchAch();
            break;
        case 735:
            otchet = 800;  // the window opens
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level666::clickAll);
            break;
        case 950:
            offLayer(engine::MouseEvent::MOUSE_DOWN, &Level666::clickAll);
            LOCK_HINT();
            otchet = 1100;
            break;
        case 1385:
            otchet = 0;
            SOST = LAST_TAP;
            break;
        case 1580:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level666::cleanUpBeforeRemoving() {
    CLEAN_UP({Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
