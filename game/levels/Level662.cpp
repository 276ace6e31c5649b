#include "game/levels/Level662.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: 0 start, switch off; 1, 3, 5 switched on; 2, 4 off again; 6 the third
// switch-off (the loss); 10 after the rapid taps; 11 switch tapped after them.
constexpr std::int32_t LAST_ON = 5;
constexpr std::int32_t LAST_OFF = 6;
constexpr std::int32_t RAPID_DONE = 10;
constexpr std::int32_t SWITCHED = 11;
// The run's first tap counts twice, so four taps reach this.
constexpr std::int32_t RUN_DONE = 5;
}  // namespace

Level662::Level662(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_062") {
    onInstance("z_rubil", &Level662::clickRubil);
    onInstance("z_vexel", &Level662::clickVexel);
    START_RENDER();
}

void Level662::clickRubil(engine::MouseEvent&) {
    if (!idle())
        return;
    SOST += 1;
    Zvuki::PLAY_QZ3(51);
    if (SOST == SWITCHED) {
        DEL_LIS();
        SOLVED(2);
        KADR(6);
        Zvuki::DOP_CH_3(717);
        otchet = 900;
    } else if (SOST == LAST_OFF) {
        KADR(3);
        Zvuki::STOP_GAME_DOP_CH();
        DEL_LIS();
        LOCK_HINT();
        otchet = 300;
    } else if (SOST % 2 == 1) {  // on
        if (SOST == LAST_ON)
            LOCK_HINT();  // only the losing switch-off is left
        else
            SOLVED(1);
        KADR(2);
        Zvuki::GAME_DOP_CH(705);
        otchet = 100;
    } else {  // off
        KADR(3);
        Zvuki::STOP_GAME_DOP_CH();
        SOLVED(0);
        otchet = 200;
    }
}

void Level662::clickVexel(engine::MouseEvent&) {
    if (idle()) {
        if (SOST == 0 || SOST == 2 || SOST == 4) {
            r1 = 1;
            otchet = 500;
        } else if (SOST == RAPID_DONE) {
            DEL_LIS();
            LOCK_HINT();
            KADR(5);
            Zvuki::STOP_GAME_DOP_CH();
            otchet = 700;
        }
    }
    // The run counts at any counter value.
    if (r1 <= 0)
        return;
    r1 += 1;
    if (r1 < RUN_DONE) {
        otchet = 500;  // a new 25-frame window
        return;
    }
    r1 = 0;
    SOLVED(1);
    SOST = RAPID_DONE;
    KADR(4);
    Zvuki::GAME_DOP_CH(706);
    otchet = 600;
}

void Level662::clickWin(engine::MouseEvent&) {
    offLayer(engine::MouseEvent::MOUSE_DOWN, &Level662::clickWin);
    LOCK_HINT();
    END_LEVEL(AllEvents::WIN);
}

void Level662::atCount(std::int32_t value) {
    switch (value) {
        case 120:
        case 220:
        case 625:
            otchet = 0;
            break;
        case 340:
        case 735:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 525:  // the run has lapsed, without penalty
            otchet = 0;
            r1 = 0;
            break;
        case 950:
            STOP_RENDER();
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level662::clickWin);
            break;
        default:
            break;
    }
}

void Level662::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3, &Zvuki::STOP_GAME_DOP_CH});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
