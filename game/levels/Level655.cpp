/*
 * Takes the porcupine through up to three rounds of reaction and tap, the drag being possible in
 * the odd states between them. The drag leads to a run of five quick taps on z_her, and then one
 * tap anywhere wins. r1 has two uses: before the drag it marks a press on the porcupine, and in
 * the run it counts taps. Outcomes come through atCount, except for a run started in the wrong
 * place, which upping ends itself.
 */
#include "game/levels/Level655.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

namespace {
// SOST: even (0, 2, 4) the porcupine awaits its first reaction, odd (1, 3, 5)
// a tap on it or the drag; 6 lost; then the steps of the win.
constexpr std::int32_t LOST = 6;
constexpr std::int32_t TAPPING = 10;
constexpr std::int32_t LAST_TAP = 11;
constexpr std::int32_t RUN = 5;

bool awaitsFirstReaction(std::int32_t s) {
    return s == 0 || s == 2 || s == 4;
}
bool afterFirstReaction(std::int32_t s) {
    return s == 1 || s == 3 || s == 5;
}
}  // namespace

Level655::Level655(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_055") {
    onInstance("z_dikobraz", &Level655::clickDikibraz);
    onLayer(engine::MouseEvent::MOUSE_DOWN, &Level655::clickAll);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level655::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level655::moving);
    START_RENDER();
}

void Level655::clickDikibraz(engine::MouseEvent&) {
    if (!idle())
        return;
    if (awaitsFirstReaction(SOST)) {
        KADR(2);
        Zvuki::PLAY_QZ3(17);
        // With otchet set here, clickAll ignores this same press, so it cannot also start a drag
        // or a tap.
        otchet = 100;
        SOST += 1;
        SOLVED(1);
    } else if (afterFirstReaction(SOST)) {
        r1 = 1;
    }
}

void Level655::clickAll(engine::MouseEvent& e) {
    if (idle() && afterFirstReaction(SOST)) {
        _down = true;
        _startY = e.stageY();
    } else if (idle() && SOST == LAST_TAP) {
        OUTCOME_STEP(6, 20, 1000);  // the laugh
        Zvuki::STOP_GAME_DOP_CH();
    } else if (SOST == TAPPING) {
        // Not tied to idle, because a tap on z_her has just set otchet to 600.
        _down = true;
    }
}

void Level655::upping(engine::MouseEvent&) {
    if (!_down)
        return;
    if (SOST == TAPPING) {
        if (r1 > 0) {
            // The run has begun on the character: only its taps count from now on.
            offLayer(engine::MouseEvent::MOUSE_UP, &Level655::upping);
            offLayer(engine::MouseEvent::MOUSE_DOWN, &Level655::clickAll);
        } else {
            // The press missed z_her before any tap had counted.
            loseAtOnce();
        }
        return;
    }
    _down = false;
    if (r1 == 1) {
        r1 = 0;
        KADR(3);
        Zvuki::PLAY_QZ3(18);
        SOST += 1;
    }
    // An even value here means a tap was just counted, for instance 3 becoming 4; a release
    // elsewhere leaves SOST odd and starts nothing.
    if (SOST == 2 || SOST == 4) {
        SOLVED(0);
        otchet = 200;
    } else if (SOST == LOST) {
        LOCK_HINT();
        DEL_LIS();
        otchet = 300;
    }
}

void Level655::moving(engine::MouseEvent& e) {
    if (!_down || !draggedUp(e, _startY))
        return;
    DEL_LIS();
    SOLVED(2);
    KADR(4);
    Zvuki::DOP_CH_3(706);
    otchet = 400;
    SOST = TAPPING;
    // A drag begun on the porcupine leaves r1 at 1; if kept, it would count as the first tap of
    // the run.
    r1 = 0;
    _down = false;
}

void Level655::clickHer(engine::MouseEvent&) {
    // The first tap starts the clock; until then the step waits without limit.
    r1 += 1;
    if (r1 < RUN) {
        otchet = 600;  // a new 25-frame window
        return;
    }
    SOLVED(3);
    DEL_LIS();
    KADR(5);
    Zvuki::PLAY_QZ3(19);
    otchet = 700;
    SOST = LAST_TAP;
}

// No frame or phase precedes this loss, unlike the third strike, which runs from 300 to 345.
void Level655::loseAtOnce() {
    DEL_LIS();
    LOCK_HINT();
    END_LEVEL(AllEvents::LOOSE);
}

void Level655::atCount(std::int32_t value) {
    switch (value) {
        case 110:
        case 210:
            otchet = 0;
            break;
        case 345:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 450:
            Zvuki::GAME_DOP_CH(701);
            break;
        case 500:
            otchet = 0;
            onInstance("z_her", &Level655::clickHer);
            onLayer(engine::MouseEvent::MOUSE_UP, &Level655::upping);
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level655::clickAll);
            break;
        case 625:  // the window has lapsed
            loseAtOnce();
            break;
        case 740:
            Zvuki::STOP_GAME_DOP_CH();
            break;
        case 765:
            Zvuki::GAME_DOP_CH(702);
            break;
        case 815:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level655::clickAll);
            break;
        case 1080:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level655::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3, &Zvuki::STOP_GAME_DOP_CH});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
