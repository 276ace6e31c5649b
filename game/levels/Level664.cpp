#include "game/levels/Level664.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0, 2, 4 the character can be set off (SOST / 2 reactions so far); 1, 3, 5
// the run of presses; 6 the third reaction.
constexpr std::int32_t LOST = 6;
constexpr std::int32_t RUN_DONE = 5;
}  // namespace

Level664::Level664(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_064") {
    onInstance("z_vexel", &Level664::clickVexel);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level664::clickAll);
    START_RENDER();
}

void Level664::clickVexel(engine::MouseEvent&) {
    if (running()) {
        _down = true;  // pressed during the run: it reacts if the run lapses
    } else if (idle()) {
        SOLVED(1);
        KADR(2);
        Zvuki::PLAY_QZ3(55);
        otchet = 100;
        dispatchAch();
    }
}

void Level664::clickAll(engine::MouseEvent&) {
    if (!running())
        return;
    r1 += 1;
    if (r1 < RUN_DONE) {
        otchet = 200;  // a new 25-frame window
        return;
    }
    DEL_LIS();
    SOLVED(2);
    r1 = 0;
    KADR(4);
    Zvuki::PLAY_QZ3(58);
    otchet = 600;
}

void Level664::clickCat(engine::MouseEvent&) {
    r1 += 1;
    if (r1 < RUN_DONE) {
        otchet = 700;  // a new 25-frame window
        return;
    }
    SOLVED(3);
    offInstance("z_cat", &Level664::clickCat);
    KADR(6);
    Zvuki::PLAY_QZ3(57);
    otchet = 1000;
}

void Level664::clicWin(engine::MouseEvent&) {
    OUTCOME_STEP(7, 60, 1100);  // the laugh
}

void Level664::atCount(std::int32_t value) {
    switch (value) {
        case 125:
            otchet = 0;
            SOST += 1;
            break;
        case 225:  // the run has lapsed
            r1 = 0;
            if (!_down)
                break;  // without the character: the phase runs on to idle
            _down = false;
            SOST += 1;
            KADR(3);
            Zvuki::PLAY_QZ3(56);
            if (SOST < LOST) {
                otchet = 300;
                SOLVED(0);
            } else {
                DEL_LIS();
                LOCK_HINT();
                otchet = 400;
            }
            break;
        case 325:
            otchet = 0;
            break;
        case 455:
        case 855:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 620:
            otchet = 0;
            onInstance("z_cat", &Level664::clickCat);
            break;
        case 725:  // the cat taps came too slowly
            LOCK_HINT();
            offInstance("z_cat", &Level664::clickCat);
            KADR(5);
            Zvuki::PLAY_QZ3(59);
            otchet = 800;
            break;
        case 1025:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level664::clicWin);
            break;
        case 1180:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level664::cleanUpBeforeRemoving() {
    CLEAN_UP();
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
