/*
 * Runs a level in which taps grow a seed, a drag down follows and one more press ends it. The
 * input handlers change SOST and set otchet to the start of a phase; atCount acts at the phase's
 * last count and either returns otchet to 0, which lets input in again, or ends the level. A press
 * on the grown seed is judged later, from _down, _startY and r1.
 */
#include "game/levels/Level665.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 to 3 taps on the seed so far; 4 full grown; 5 dragged.
constexpr std::int32_t GROWN = 4;
constexpr std::int32_t DRAGGED = 5;
// The growing taps play 61 to 64: this number plus the new state.
constexpr std::int32_t GROW_SOUNDS = 60;
}  // namespace

Level665::Level665(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_065") {
    onInstance("z_seed", &Level665::clickSeed);
    START_RENDER();
}

void Level665::clickSeed(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == GROWN) {
        r1 = 1;  // a tap or a drag: the release or the move decides
        return;
    }
    // The first tap gives SOST 1, frame 2 and sound 61; the fourth gives SOST 4, frame 5, sound 64
    // and the phase from 200, whose end at 255 adds the drag handlers.
    SOST += 1;
    KADR(SOST + 1);
    Zvuki::PLAY_QZ3(GROW_SOUNDS + SOST);
    if (SOST < GROWN) {
        otchet = 100;
        SOLVED(0);
    } else {
        otchet = 200;
        SOLVED(1);
    }
}

void Level665::clickAll(engine::MouseEvent& e) {
    if (SOST == GROWN) {
        _down = true;
        _startY = e.stageY();
    } else if (SOST == DRAGGED) {
        offLayer(engine::MouseEvent::MOUSE_DOWN, &Level665::clickAll);
        LOCK_HINT();
        KADR(8);
        Zvuki::PLAY_QZ3(67);  // the laugh
        otchet = 800;
    }
}

void Level665::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    // Only a press on the seed sets r1, so releasing after a press elsewhere costs nothing.
    if (r1 == 1)
        OUTCOME_STEP(6, 65, 400);
}

void Level665::moving(engine::MouseEvent& e) {
    if (!_down || !draggedDown(e, _startY))
        return;
    // With _down cleared, the release that ends the drag is not taken for a tap.
    _down = false;
    DEL_LIS();
    SOLVED(2);
    KADR(7);
    Zvuki::PLAY_QZ3(66);
    otchet = 600;
}

void Level665::atCount(std::int32_t value) {
    switch (value) {
        case 115:
            otchet = 0;
            break;
        case 255:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level665::clickAll);
            onLayer(engine::MouseEvent::MOUSE_UP, &Level665::upping);
            onLayer(engine::MouseEvent::MOUSE_MOVE, &Level665::moving);
            break;
        case 485:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 640:
            otchet = 0;
            // From here clickAll takes its ending branch instead of starting another drag.
            SOST = DRAGGED;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level665::clickAll);
            break;
        case 880:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level665::cleanUpBeforeRemoving() {
    CLEAN_UP();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
