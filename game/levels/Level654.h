#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 3. Drag right from anywhere, tap the car, then tap anywhere twice. Taps on
// the character and on the car before the drag are strikes counted together.
class Level654 : public AllLevels {
public:
    explicit Level654(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickHer(engine::MouseEvent&);
    void clickCar(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);
    // The end of a strike's reaction.
    void afterStrike();

    bool _down = false;
    double _startX = 0;
};

}  // namespace game::levels
