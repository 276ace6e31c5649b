/*
 * Runs a level in which the first press can become either the winning drag or a losing tap on the
 * cheese. clickCheese() marks the press in r1, clickAll() records where it began, and whichever of
 * moving() and upping() acts first settles it. After the drag SOST leads through the cheese and
 * two taps anywhere, with atCount() attaching one press handler at a time and ending each pause by
 * setting otchet to 0.
 */
#include "game/levels/Level659.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 before the drag; 1 dragged (only the cheese takes presses); 2 cheese
// tapped; 3 after the first tap anywhere.
constexpr std::int32_t DRAGGED = 1;
constexpr std::int32_t CHEESE_TAPPED = 2;
constexpr std::int32_t FIRST_TAP = 3;
}  // namespace

Level659::Level659(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_059") {
    onInstance("z_cheese", &Level659::clickCheese);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level659::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level659::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level659::moving);
    START_RENDER();
}

void Level659::clickCheese(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == 0) {
        r1 = 1;  // the layer's handler tracks the press; its release decides
    } else if (SOST == DRAGGED) {
        // Off for good: from here on a press on the cheese counts only as a tap anywhere.
        offInstance("z_cheese", &Level659::clickCheese);
        SOST = CHEESE_TAPPED;
        SOLVED(2);
        KADR(4);
        Zvuki::DOP_CH_3(713);
        otchet = 700;
    }
}

void Level659::clickAll(engine::MouseEvent& e) {
    if (!idle())
        return;
    if (SOST == 0) {
        // Taken for a press on the cheese as well, so a drag that starts on it still wins the
        // step.
        _startY = e.stageY();
        _down = true;
    } else if (SOST == CHEESE_TAPPED) {
        SOST = FIRST_TAP;
        SOLVED(2);
        KADR(5);
        Zvuki::DOP_CH_3(711);
        otchet = 900;
    } else if (SOST == FIRST_TAP) {
        OUTCOME_STEP(6, 40, 1500);  // the laugh
    }
}

void Level659::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    // A press elsewhere that was neither a drag nor on the cheese costs nothing and can be
    // repeated.
    if (r1 != 1)
        return;
    DEL_LIS();
    LOCK_HINT();
    KADR(2);
    Zvuki::DOP_CH_3(710);
    // From 100 the counter passes 240 (a sound) and reaches the loss at 320.
    otchet = 100;
}

void Level659::moving(engine::MouseEvent& e) {
    // Needs a press noted by clickAll(), so moving the pointer with nothing held does nothing.
    if (!_down || !draggedDown(e, _startY))
        return;
    _down = false;
    SOLVED(1);
    // Also removes upping(), so r1 left at 1 by a drag from the cheese cannot bring the loss when
    // the pointer is let go.
    DEL_LIS();
    SOST = DRAGGED;
    KADR(3);
    Zvuki::PLAY_QZ3(39);
    otchet = 500;
}

void Level659::atCount(std::int32_t value) {
    switch (value) {
        case 240:
            Zvuki::PLAY_QZ3(38);
            break;
        case 320:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 570:
            otchet = 0;
            onInstance("z_cheese", &Level659::clickCheese);
            break;
        // 110 frames after the cheese tap; clickAll() was removed by the drag and now serves both
        // remaining taps.
        case 810:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level659::clickAll);
            break;
        case 1070:
            Zvuki::DOP_CH_3(712);
            break;
        // The first tap's reaction, begun at 900, is over; clickAll() is still attached and takes
        // the second tap.
        case 1230:
            otchet = 0;
            break;
        case 1580:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level659::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
