/*
 * Plays a level whose presses are judged on release or movement. A press on z_her marks r1, the
 * layer's clickAll then records where it started, and either upping counts a strike or moving
 * recognises the drag. A reaction sets otchet, which blocks new presses until atCount puts it back
 * to 0.
 */
#include "game/levels/Level651.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: strikes on z_her 0 to 2, the third loses; 10 once dragged.
constexpr std::int32_t LOST = 3;
// Above LOST, so the SOST < LOST tests no longer match after the drag.
constexpr std::int32_t DRAGGED = 10;
}  // namespace

Level651::Level651(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_051") {
    onInstance("z_her", &Level651::clickHer);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level651::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level651::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level651::moving);
    START_RENDER();
}

void Level651::clickHer(engine::MouseEvent&) {
    if (idle())
        r1 = 1;
}

void Level651::clickAll(engine::MouseEvent& e) {
    if (!idle())
        return;
    if (SOST < LOST) {
        _startY = e.stageY();
        _down = true;
    } else if (SOST == DRAGGED) {
        OUTCOME_STEP(5, 4, 700);  // the laugh
    }
}

void Level651::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    if (r1 != 1)
        return;
    r1 = 0;
    SOST += 1;
    if (SOST < LOST) {
        KADR(2);
        Zvuki::PLAY_QZ3(1);
        // Runs 70 frames, 100 to 170, before the next strike can begin.
        otchet = 100;
    } else {
        OUTCOME_STEP(3, 2, 300);
    }
}

void Level651::moving(engine::MouseEvent& e) {
    // A press at y 200 becomes a drag once the pointer passes 300.
    if (!_down || !draggedDown(e, _startY))
        return;
    _down = false;
    SOST = DRAGGED;
    DEL_LIS();
    SOLVED(1);
    KADR(4);
    Zvuki::PLAY_QZ3(3);
    otchet = 500;
}

void Level651::atCount(std::int32_t value) {
    switch (value) {
        case 170:
            otchet = 0;
            KADR(1);
            break;
        case 420:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 520:
            Zvuki::STOP_MUSIC();
            break;
        case 530:
            otchet = 0;
            // The drag took every handler off; only the tap handler returns, so no further strike
            // can be counted.
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level651::clickAll);
            dispatchAch();
            break;
        case 780:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level651::cleanUpBeforeRemoving() {
    CLEAN_UP();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
