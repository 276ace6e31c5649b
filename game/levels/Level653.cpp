/*
 * Waits for one drag that must begin on z_star, then for two taps anywhere. Until the drag
 * succeeds the layer has no press handler, so a press beside the three parts does nothing. SOST
 * serves only to tell the first closing tap from the second.
 */
#include "game/levels/Level653.h"

#include "game/AllEvents.h"
#include "game/Zvuki.h"

namespace game::levels {

Level653::Level653(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : AllLevels(std::move(layer), "lvlt_053") {
    onInstance("z_her", &Level653::clickHer);
    onInstance("z_brute", &Level653::clickBrute);
    onInstance("z_star", &Level653::clickStar);
    onLayer(engine::MouseEvent::MOUSE_UP, &Level653::upping);
    onLayer(engine::MouseEvent::MOUSE_MOVE, &Level653::moving);
    START_RENDER();
}

void Level653::clickHer(engine::MouseEvent&) {
    if (!idle())
        return;
    KADR(3);
    Zvuki::PLAY_QZ3(10);
    // The reaction lasts 50 frames, to 150, during which the star and the brute ignore presses.
    otchet = 100;
}

void Level653::clickBrute(engine::MouseEvent&) {
    if (idle())
        OUTCOME_STEP(2, 11, 200);
}

void Level653::clickStar(engine::MouseEvent& e) {
    if (!idle())
        return;
    _down = true;
    _startY = e.stageY();
}

// Letting go early carries no penalty; the drag just has to start again on the star.
void Level653::upping(engine::MouseEvent&) {
    _down = false;
}

void Level653::moving(engine::MouseEvent& e) {
    // From y 500 the pointer has to get above 400.
    if (!_down || !draggedUp(e, _startY))
        return;
    DEL_LIS();
    SOLVED(1);
    KADR(4);
    Zvuki::PLAY_QZ3(12);
    otchet = 400;
}

void Level653::clickAll(engine::MouseEvent&) {
    if (!idle())
        return;
    if (SOST == 0) {
        SOST = 1;
        SOLVED(1);
        KADR(5);
        Zvuki::DOP_CH_3(702);
        // clickAll stays registered and is only held off until 680, when the second tap can count.
        otchet = 600;
    } else {
        OUTCOME_STEP(6, 13, 800);  // the laugh
    }
}

void Level653::atCount(std::int32_t value) {
    switch (value) {
        case 150:
            otchet = 0;
            KADR(1);
            break;
        case 300:
            END_LEVEL(AllEvents::LOOSE);
            break;
        case 450:
            otchet = 0;
            onLayer(engine::MouseEvent::MOUSE_DOWN, &Level653::clickAll);
            break;
        case 680:
            otchet = 0;
            break;
        case 890:
            END_LEVEL(AllEvents::WIN);
            break;
        default:
            break;
    }
}

void Level653::cleanUpBeforeRemoving() {
    CLEAN_UP({&Zvuki::STOP_3});
    AllLevels::cleanUpBeforeRemoving();
}

}  // namespace game::levels
