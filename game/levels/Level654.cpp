/*
 * Tells strikes from the drag by what follows the press: r1 remembers the part pressed and upping
 * counts a strike from it, while moving takes a long enough pull to the right as the drag. After
 * the drag the car and then the whole layer get their press handlers back one at a time, from
 * atCount. That keeps the press that ends one step from also counting in the next.
 */
#include "game/levels/Level654.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: strikes 0 to 2, the third loses; then the steps of the win.
constexpr std::int32_t LOST = 3;
constexpr std::int32_t DRAGGED = 5;
constexpr std::int32_t CAR_TAPPED = 6;
constexpr std::int32_t LAST_TAP = 7;
// r1: where the current press began.
constexpr std::int32_t ON_HER = 1;
constexpr std::int32_t ON_CAR = 2;
}  // namespace

Level654::Level654(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_054") {
    onInstance("z_her", &Level654::clickHer);
    onInstance("z_car", &Level654::clickCar);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level654::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level654::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level654::moving);
    START_RENDER();
}

void Level654::clickHer(engine::MouseEvent&) {
    if (idle())
        r1 = ON_HER;
}

void Level654::clickCar(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST < LOST) {
        r1 = ON_CAR;
    } else if (SOST == DRAGGED) {
        SOST = CAR_TAPPED;
        SOLVED(2);
        offInstance("z_car", &Level654::clickCar);
        KADR(5);
        Zvuki::DOP_CH_3(704);
        otchet = 700;
    }
}

void Level654::clickAll(engine::MouseEvent& e) {
    if (!idle())
        return;
    if (SOST < LOST) {
        _down = true;
        _startX = e.stageX();
    } else if (SOST == CAR_TAPPED) {
        // Repeats hint 2, which drops a shown hint and re-arms the button without changing the
        // next one.
        SOLVED(2);
        SOST = LAST_TAP;
        KADR(6);
        Zvuki::DOP_CH_3(705);
        otchet = 900;
    } else if (SOST == LAST_TAP) {
        OUTCOME_STEP(7, 16, 1200);  // the laugh
    }
}

void Level654::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    if (r1 == ON_HER) {
        KADR(2);
        Zvuki::PLAY_QZ3(14);
        otchet = 100;
    } else if (r1 == ON_CAR) {
        KADR(3);
        Zvuki::DOP_CH_3(703);
        otchet = 200;
    }
    // r1 stays set until afterStrike; it cannot be counted twice, because clickAll ignores presses
    // while the reaction runs and _down stays false.
    if (r1 > 0) {
        SOST += 1;
        if (SOST == LOST) {
            LOCK_HINT();
            DEL_LIS();
        }
    }
}

void Level654::moving(engine::MouseEvent& e) {
    if (!_down || !draggedRight(e, _startX))
        return;
    // r1 may still name the part the drag began on, but upping is gone for good and nothing else
    // reads it.
    DEL_LIS();
    SOLVED(1);
    SOST = DRAGGED;
    KADR(4);
    Zvuki::PLAY_QZ3(15);
    otchet = 500;
}

void Level654::afterStrike() {
    KADR(1);
    r1 = 0;
    // A third strike plays its reaction first: on z_her 100 to 140, then 400 to 430, so the loss
    // comes 70 frames after the release.
    otchet = SOST == LOST ? 400 : 0;
}

void Level654::atCount(std::int32_t value) {
    switch (value) {
        case 140:
        case 280:
            afterStrike();
            break;
        case 430:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 560:
            otchet = 0;
            onInstance("z_car", &Level654::clickCar);
            break;
        case 780:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level654::clickAll);
            break;
        case 1020:
            // clickAll is still registered, so going idle is enough to admit the last tap.
            otchet = 0;
            break;
        case 1280:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level654::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
