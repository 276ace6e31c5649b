/*
 * Runs a level in which one timed hold decides what later taps on the character do. If the hold
 * lasts, SOST becomes HELD and clickHer() counts a run of quick taps; if it is broken off, SOST
 * stays 0 and the first tap on her loses. otchet times both the hold and the run, and atCount()
 * attaches each next handler.
 */
#include "game/levels/Level658.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 until the hold succeeds, also after the acid is let go; 1 after it.
constexpr std::int32_t HELD = 1;
constexpr std::int32_t RUN = 5;
}  // namespace

Level658::Level658(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_058") {
    onInstance("z_kislota", &Level658::clickKislota);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level658::upping);
    START_RENDER();
}

void Level658::clickKislota(engine::MouseEvent&) {
    _down = true;
    otchet = 100;  // the hold
}

void Level658::upping(engine::MouseEvent&) {
    // _down is never cleared: both the early release and the completed hold take this handler off,
    // so it acts at most once.
    if (_down)
        OUTCOME_STEP(2, 35, 300);
}

void Level658::clickHer(engine::MouseEvent&) {
    // The hold was broken off. The handler goes first, so another tap cannot restart the count
    // from 500 to the loss at 620.
    if (SOST != HELD) {
        offInstance("z_her", &Level658::clickHer);
        KADR(3);
        Zvuki::DOP_CH_3(708);
        otchet = 500;
        return;
    }
    // No idle() test here, as taps must count while the window runs. For example, taps one to four
    // each set 800, and the fifth must come before 825.
    r1 += 1;
    if (r1 < RUN) {
        otchet = 800;  // a new 25-frame window
        return;
    }
    offInstance("z_her", &Level658::clickHer);
    SOLVED(2);
    KADR(6);
    otchet = 1200;
}

void Level658::clickWin(engine::MouseEvent&) {
    OUTCOME_STEP(7, 37, 1400);  // the laugh
}

void Level658::atCount(std::int32_t value) {
    switch (value) {
        case 150:  // the hold has succeeded
            DEL_LIS();
            KADR(4);
            Zvuki::PLAY_QZ3(36);
            SOST = HELD;
            otchet = 700;
            SOLVED(1);
            break;
        // Attaches the same handler after a broken (300 to 360) or a completed hold (700 to 725).
        // The counter rests at 0, so the first tap has no time limit.
        case 360:
        case 725:
            otchet = 0;
            onInstance("z_her", &Level658::clickHer);
            break;
        case 620:
        case 1020:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 825:  // the window has lapsed
            offInstance("z_her", &Level658::clickHer);
            LOCK_HINT();
            KADR(5);
            Zvuki::DOP_CH_3(709);
            otchet = 900;
            break;
        // The counter is left running: the sound comes at 1225, and the last tap is accepted from
        // 1265.
        case 1225:
            Zvuki::GAME_DOP_CH(704);
            break;
        case 1265:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level658::clickWin);
            break;
        case 1480:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level658::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3, &Zvuki::STOP_GAME_DOP_CH});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
