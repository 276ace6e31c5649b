/*
 * Runs a level won by one downward drag and two taps, with SOST as the step and otchet as a frame
 * counter whose values atCount() turns into events. A press is noted in r1 by the character's
 * handler and in _down by clickAll(); upping() or moving() then decides whether it was a strike or
 * the drag. Each reaction sets otchet to a start value, and further presses are ignored until
 * atCount() puts it back to 0.
 */
#include "game/levels/Level656.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: strikes on z_eva 0 to 2, 3 after the third; then the steps of the win.
constexpr std::int32_t THIRD_STRIKE = 3;
constexpr std::int32_t BEFORE_DRAG = 5;
constexpr std::int32_t DRAGGED = 10;
constexpr std::int32_t LAST_TAP = 11;
// r1: where the current press began; r2 counts the strikes on z_zmey.
constexpr std::int32_t ON_EVA = 1;
constexpr std::int32_t ON_ZMEY = 2;
constexpr std::int32_t STRIKES = 3;
}  // namespace

Level656::Level656(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_056") {
    onInstance("z_eva", &Level656::clickEva);
    onInstance("z_zmey", &Level656::clickZmey);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level656::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level656::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level656::moving);
    START_RENDER();
}

void Level656::clickEva(engine::MouseEvent&) {
    if (!idle())
        return;
    // Only marks the press, since it may still turn into the drag; upping() counts the strike.
    if (SOST < THIRD_STRIKE) {
        r1 = ON_EVA;
        return;
    }
    // Reached after the third strike, once count 240 has put this handler back. From 300 the
    // counter runs through 420 (the achievement) and 450 (a sound) to the loss at 530.
    offInstance("z_eva", &Level656::clickEva);
    KADR(4);
    Zvuki::DOP_CH_3(707);
    otchet = 300;
}

void Level656::clickZmey(engine::MouseEvent&) {
    if (idle())
        r1 = ON_ZMEY;
}

void Level656::clickAll(engine::MouseEvent& e) {
    if (!idle())
        return;
    // Presses on the characters get here too, so the drag may begin on either of them.
    if (SOST < BEFORE_DRAG) {
        _startY = e.stageY();
        _down = true;
    } else if (SOST == DRAGGED) {
        SOST = LAST_TAP;
        SOLVED(1);
        KADR(8);
        Zvuki::GAME_DOP_CH(703);
        otchet = 1100;
    } else if (SOST == LAST_TAP) {
        // clickAll is the only handler left, so this takes off just it.
        OUTCOME_STEP(9, 24, 1200);  // the laugh
    }
}

void Level656::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    // r1 is cleared at each release; otherwise a later press on empty ground would count as a
    // strike on the character pressed before it.
    const std::int32_t on = r1;
    r1 = 0;
    if (on == ON_EVA) {
        SOST += 1;
        if (SOST < THIRD_STRIKE) {
            KADR(2);
            Zvuki::PLAY_QZ3(21);
            otchet = 100;
        } else {
            OUTCOME_STEP(3, 22, 200);
        }
    } else if (on == ON_ZMEY) {
        // Kept apart from SOST, so two strikes on each character, four in all, still lose nothing.
        r2 += 1;
        if (r2 < STRIKES) {
            KADR(5);
            Zvuki::PLAY_QZ3(25);
            otchet = 700;
        } else {
            OUTCOME_STEP(6, 26, 800);
        }
    }
}

void Level656::moving(engine::MouseEvent& e) {
    if (!_down || !draggedDown(e, _startY))
        return;
    // Takes off the release handler as well, so a drag begun on a character does not end as a
    // strike.
    DEL_LIS();
    SOLVED(1);
    KADR(7);
    Zvuki::PLAY_QZ3(27);
    otchet = 1000;
    SOST = DRAGGED;
}

void Level656::atCount(std::int32_t value) {
    switch (value) {
        // A strike that does not end the run starts at 100 or 700, so the character is ready again
        // 50 frames later.
        case 150:
        case 750:
            otchet = 0;
            KADR(1);
            break;
        case 240:
            otchet = 0;
            onInstance("z_eva", &Level656::clickEva);
            break;
        case 420:
            dispatchAch();
            break;
        case 450:
            Zvuki::PLAY_QZ3(23);
            break;
        case 530:
        case 880:
            END_LEVEL(AllEvents::LOOSE);
            break;
        // After the drag only the layer's press handler comes back; the characters no longer
        // react.
        case 1010:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level656::clickAll);
            break;
        case 1130:
            otchet = 0;
            break;
        case 1280:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level656::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3, &Zvuki::STOP_GAME_DOP_CH});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
