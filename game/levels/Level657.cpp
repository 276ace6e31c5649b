/*
 * Runs a level of four steps: a tap on the head, a timed hold on the leg, five quick taps on the
 * head and a last tap anywhere. The handlers move SOST on and set otchet, and atCount() attaches
 * the handlers for the next step when the counter reaches a given value. The same counter times
 * the hold and the gaps between taps, so those two handlers do not wait for idle().
 */
#include "game/levels/Level657.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: the steps of the level.
constexpr std::int32_t HEAD_TAPPED = 1;
constexpr std::int32_t LET_GO = 2;
constexpr std::int32_t HELD = 3;
constexpr std::int32_t TAPPING = 4;
constexpr std::int32_t LAST_TAP = 5;
constexpr std::int32_t RUN = 5;
}  // namespace

Level657::Level657(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_057") {
    onInstance("z_head", &Level657::clickHead);
    START_RENDER();
}

void Level657::clickHead(engine::MouseEvent&) {
    if (idle() && SOST == 0) {
        SOST = HEAD_TAPPED;
        SOLVED(1);
        KADR(2);
        Zvuki::PLAY_QZ3(28);
        // The leg becomes active 25 frames later, at 125; until then the head ignores further
        // taps, as SOST is no longer 0.
        otchet = 100;
    } else if (SOST == TAPPING) {
        // Not held back by idle(), because from the second tap on the counter is already running.
        // Taps one to four each restart it at 900, and the fifth ends the run before 925 is
        // reached.
        r1 += 1;
        if (r1 < RUN) {
            otchet = 900;  // a new 25-frame window
            return;
        }
        DEL_LIS();
        SOLVED(3);
        KADR(7);
        Zvuki::PLAY_QZ3(33);
        SOST = LAST_TAP;
        otchet = 1200;
    }
}

void Level657::clickLeg(engine::MouseEvent&) {
    _down = true;
    otchet = 200;  // the hold
}

void Level657::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    // Release before the counter gets from 200 to 250. The start value 400 set here also stops the
    // hold from completing.
    if (SOST == HEAD_TAPPED) {
        DEL_LIS();
        LOCK_HINT();
        KADR(3);
        Zvuki::PLAY_QZ3(29);
        otchet = 400;
        SOST = LET_GO;
    } else if (SOST == TAPPING) {
        BAD_CLICK();
    }
}

void Level657::clickAll(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == LET_GO) {
        offLayer(engine::MouseEvent::MOUSE_DOWN, &Level657::clickAll);
        KADR(4);
        Zvuki::PLAY_QZ3(30);
        otchet = 500;
    } else if (SOST == TAPPING) {
        // A head tap has already set otchet to 900 when it gets here, so it fails the idle() test
        // above. Only a press elsewhere, before the run has begun, is noted, and its release
        // loses.
        _down = true;
    } else if (SOST == LAST_TAP) {
        OUTCOME_STEP(8, 34, 1300);  // the laugh
    }
}

void Level657::BAD_CLICK() {
    OUTCOME_STEP(6, 32, 1000);
}

void Level657::atCount(std::int32_t value) {
    switch (value) {
        case 125:
            otchet = 0;
            onInstance("z_leg", &Level657::clickLeg);
            onLayer(engine::MouseEvent::MOUSE_UP, &Level657::upping);
            break;
        case 250:  // the hold has succeeded
            // Without this, a pointer still down when the tapping step starts at 750 would lose
            // the level on its release.
            _down = false;
            SOST = HELD;
            SOLVED(2);
            offInstance("z_leg", &Level657::clickLeg);
            KADR(5);
            Zvuki::PLAY_QZ3(31);
            otchet = 700;
            break;
        // Both paths wait here for one tap anywhere; SOST tells clickAll() whether it is the
        // losing one (LET_GO) or the winning one (LAST_TAP).
        case 430:
        case 1235:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level657::clickAll);
            break;
        case 565:
        case 1065:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 750:
            otchet = 0;
            SOST = TAPPING;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level657::clickAll);
            break;
        case 925:  // the window has lapsed
            BAD_CLICK();
            break;
        case 1380:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level657::cleanUpBeforeRemoving() {
    CLEAN_UP();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
