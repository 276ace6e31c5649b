/*
 * Steps SOST through drag, shield tap, hold and final tap, with a strike count before the drag.
 * Handlers on the picture's parts act first and the layer's handlers then see the same press, so
 * clickAll tests the state those have just left. Timed phases open the next step from atCount,
 * which is also where the hold succeeds.
 */
#include "game/levels/Level652.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: strikes on z_shit 0 to 2, the third loses; then the steps of the win.
constexpr std::int32_t LOST = 3;
constexpr std::int32_t DRAGGED = 5;
constexpr std::int32_t SHIELD_TAPPED = 6;
constexpr std::int32_t HOLDING = 7;
constexpr std::int32_t HELD = 8;
}  // namespace

Level652::Level652(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_052") {
    onInstance("z_shit", &Level652::clickShit);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level652::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level652::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level652::moving);
    START_RENDER();
}

void Level652::clickShit(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST < LOST) {
        r1 = 1;
    } else if (SOST == DRAGGED) {
        SOLVED(2);
        SOST = SHIELD_TAPPED;
        offInstance("z_shit", &Level652::clickShit);
        KADR(4);
        Zvuki::PLAY_QZ3(7);
        otchet = 500;
    }
}

// Starts a timer rather than a reaction: releasing before 650 loses through upping, and reaching
// 650 completes the step, 50 frames after the press.
void Level652::clickHer(engine::MouseEvent&) {
    otchet = 600;  // the hold
}

void Level652::clickAll(engine::MouseEvent& e) {
    if (idle() && SOST < LOST) {
        _down = true;
        _startY = e.stageY();
    } else if (idle() && SOST == HELD) {
        OUTCOME_STEP(7, 9, 1400);  // the laugh
    } else if (SOST == HOLDING) {
        // Every press in the hold step is tested by its release.
        _down = true;
    }
}

void Level652::upping(engine::MouseEvent&) {
    // A press made before the hold step opened never set _down, so letting it go during that step
    // costs nothing.
    if (!_down)
        return;
    _down = false;
    if (SOST < LOST && r1 == 1) {
        r1 = 0;
        SOST += 1;
        KADR(2);
        Zvuki::PLAY_QZ3(5);
        if (SOST < LOST) {
            otchet = 100;
        } else {
            DEL_LIS();
            LOCK_HINT();
            // Reaches the loss at 240, 40 frames on; an earlier strike is over after 10.
            otchet = 200;
        }
    } else if (SOST == HOLDING) {
        DEL_LIS();
        LOCK_HINT();
        KADR(5);
        Zvuki::DOP_CH_3(701);
        // The loss follows at 920, 120 frames after the early release.
        otchet = 800;
    }
}

void Level652::moving(engine::MouseEvent& e) {
    if (!_down || !draggedDown(e, _startY))
        return;
    r1 = 0;
    _down = false;
    SOST = DRAGGED;
    SOLVED(1);
    // Only the move handler goes; clickShit must stay registered, since it takes the next step.
    offLayer(engine::MouseEvent::MOUSE_MOVE, &Level652::moving);
    KADR(3);
    Zvuki::PLAY_QZ3(6);
    otchet = 300;
}

void Level652::atCount(std::int32_t value) {
    switch (value) {
        case 110:
            otchet = 0;
            KADR(1);
            break;
        case 240:
        case 920:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 350:
            otchet = 0;
            break;
        case 530:
            otchet = 0;
            SOST = HOLDING;
            onInstance("z_her", &Level652::clickHer);
            break;
        case 650:  // the hold has succeeded
            SOST = HELD;
            SOLVED(3);
            // Removing upping here is what lets the player let go after the hold without losing.
            DEL_LIS();
            KADR(6);
            Zvuki::PLAY_QZ3(8);
            otchet = 1100;
            break;
        case 1200:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level652::clickAll);
            break;
        case 1480:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level652::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
