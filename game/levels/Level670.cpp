/*
 * Runs a level that opens with a drag up, goes on to a timed hold on the character and ends with
 * two taps on it. Until the drag is made, one press can reach both clickVexel and clickAll: the
 * first marks it as on the character, the second stores where it began. The release or the move
 * then decides what it was. After the drag, SOST alone picks the meaning of a press, and atCount
 * times the hold and the outcomes.
 */
#include "game/levels/Level670.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 to 2 taps on the character (the drag can be made); 3 the third tap;
// 10 dragged (the hold can be made); 20 held; 21 one tap after the hold.
constexpr std::int32_t LOST = 3;
constexpr std::int32_t DRAGGED = 10;
constexpr std::int32_t HELD = 20;
constexpr std::int32_t TAPPED = 21;
}  // namespace

Level670::Level670(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_070") {
    Zvuki::GAME_DOP_CH(708);
    onInstance("z_vexel", &Level670::clickVexel);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level670::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level670::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level670::moving);
    START_RENDER();
}

void Level670::clickVexel(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST < LOST) {
        // otchet stays 0, so clickAll still finds the level idle for the same press.
        r1 = 1;  // a tap or a drag: the release or the move decides
    } else if (SOST == DRAGGED) {
        // clickAll is gone by this stage, so the hold sets _down itself.
        _down = true;
        otchet = 600;
    } else if (SOST == HELD) {
        SOST = TAPPED;
        SOLVED(2);
        KADR(7);
        Zvuki::PLAY_QZ3(91);
        otchet = 1200;
    } else if (SOST == TAPPED) {
        OUTCOME_STEP(8, 92, 1400);  // the laugh
    }
}

void Level670::clickAll(engine::MouseEvent& e) {
    if (!idle())
        return;
    _down = true;
    _startY = e.stageY();
}

void Level670::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    if (SOST < LOST) {
        _down = false;
        // A release after a press beside the character ends here and is not counted among the
        // three taps.
        if (r1 != 1)
            return;
        r1 = 0;
        SOST += 1;
        if (SOST < LOST) {
            KADR(2);
            Zvuki::PLAY_QZ3(87);
            otchet = 100;
        } else {
            OUTCOME_STEP(3, 88, 300);
        }
    } else if (SOST == DRAGGED) {
        // Letting go before 650 fails the hold: the count goes to 800 and the loss comes at 930.
        _down = false;
        DEL_LIS();
        LOCK_HINT();
        KADR(5);
        Zvuki::DOP_CH_3(724);
        otchet = 800;
    }
}

void Level670::moving(engine::MouseEvent& e) {
    if (!_down || !draggedUp(e, _startY))
        return;
    SOLVED(1);
    offLayer(engine::MouseEvent::MOUSE_DOWN, &Level670::clickAll);
    // The hold sets _down again, so a move upward during it would pass for a second drag if this
    // handler stayed.
    offLayer(engine::MouseEvent::MOUSE_MOVE, &Level670::moving);
    KADR(4);
    Zvuki::PLAY_QZ3(89);
    SOST = DRAGGED;
    otchet = 500;
    // The release that ends the drag must do nothing; with _down set it would take the DRAGGED
    // branch of upping and lose.
    _down = false;
}

void Level670::atCount(std::int32_t value) {
    switch (value) {
        case 150:
            // The picture of a counted tap gives way to the first frame before input opens again.
            KADR(1);
            otchet = 0;
            break;
        case 350:
        case 930:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 525:
        case 1125:
        case 1240:
            otchet = 0;
            break;
        case 650:
            offLayer(engine::MouseEvent::MOUSE_UP, &Level670::upping);
            SOLVED(2);
            KADR(6);
            Zvuki::PLAY_QZ3(90);
            otchet = 1100;
            SOST = HELD;
            break;
        case 1480:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level670::cleanUpBeforeRemoving() {
    // The loop started in the constructor is stopped nowhere else in this class.
    CLEAN_UP({Zvuki::STOP_GAME_DOP_CH, Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
