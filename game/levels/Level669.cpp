/*
 * Runs a level that goes from cup to teapot to a timed hold and then to three taps anywhere. The
 * handlers for later steps are added by atCount when the phase before them ends, so the steps
 * can't be taken out of order. SOST records the stage, and otchet both times the pictures and
 * blocks the handlers that ask for idle. A failed hold only puts otchet back to 0 and can be tried
 * again.
 */
#include "game/levels/Level669.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 start; 1 cup tapped; 2 teapot tapped; 10 held; 11 to 13 taps anywhere.
constexpr std::int32_t CUP = 1;
constexpr std::int32_t TEAPOT = 2;
constexpr std::int32_t HELD = 10;
constexpr std::int32_t LAST_TAP = 13;
// The taps anywhere play 84 to 86: this number plus the new state.
constexpr std::int32_t TAP_SOUNDS = 73;
}  // namespace

Level669::Level669(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_069") {
    onInstance("z_cup", &Level669::clickCup);
    START_RENDER();
}

void Level669::clickCup(engine::MouseEvent&) {
    if (!idle())
        return;
    // The cup is the right tap at SOST 0 and the losing one after the teapot; at SOST 1 a tap on
    // it does nothing.
    if (SOST == 0) {
        SOST = CUP;
        SOLVED(1);
        KADR(2);
        Zvuki::PLAY_QZ3(82);
        otchet = 100;
    } else if (SOST == TEAPOT) {
        DEL_LIS();
        LOCK_HINT();
        KADR(4);
        Zvuki::DOP_CH_3(722);
        otchet = 400;
    }
}

void Level669::clickTeapot(engine::MouseEvent&) {
    // One tap is enough: another would set the phase back to 200.
    offInstance("z_teapot", &Level669::clickTeapot);
    SOST = TEAPOT;
    SOLVED(2);
    KADR(3);
    Zvuki::PLAY_QZ3(83);
    otchet = 200;
}

void Level669::clickVexel(engine::MouseEvent&) {
    // The hold succeeds at 750, 50 counts from here, unless upping puts otchet back to 0 first.
    _down = true;
    otchet = 700;
}

void Level669::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    _down = false;
    otchet = 0;  // the hold is cancelled, with no penalty
}

void Level669::clickAll(engine::MouseEvent&) {
    if (!idle())
        return;
    SOST += 1;
    // SOST 11, 12 and 13 show frames 6, 7 and 8 with sounds 84, 85 and 86.
    KADR(SOST - 5);
    Zvuki::PLAY_QZ3(TAP_SOUNDS + SOST);
    if (SOST < LAST_TAP) {
        SOLVED(3);
        // The first tap idles again at 1250 and the second at 1460; the third runs from 1600 to
        // the win at 1680.
        otchet = SOST == HELD + 1 ? 1200 : 1400;
    } else {
        LOCK_HINT();
        otchet = 1600;
    }
}

void Level669::atCount(std::int32_t value) {
    switch (value) {
        case 115:
            otchet = 0;
            onInstance("z_teapot", &Level669::clickTeapot);
            break;
        case 245:
            otchet = 0;
            onInstance("z_vexel", &Level669::clickVexel);
            onLayer(engine::MouseEvent::MOUSE_UP, &Level669::upping);
            break;
        case 540:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 750:
            DEL_LIS();
            SOLVED(3);
            KADR(5);
            Zvuki::DOP_CH_3(723);
            otchet = 900;
            break;
        case 1005:
            // This sound goes on through the idle wait and stops at 1210, ten counts after the
            // first tap. The level can be removed in between, which is why the clean-up stops it
            // too.
            Zvuki::GAME_DOP_CH(707);
            break;
        case 1020:
            otchet = 0;
            // clickAll adds 1 to this, so the first tap gives 11.
            SOST = HELD;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level669::clickAll);
            break;
        case 1210:
            Zvuki::STOP_GAME_DOP_CH();
            break;
        case 1250:
        case 1460:
            otchet = 0;
            break;
        case 1680:
            // clickAll stays registered: it asks for idle, and the counter stays here.
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level669::cleanUpBeforeRemoving() {
    CLEAN_UP({Zvuki::STOP_3, Zvuki::STOP_GAME_DOP_CH});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
