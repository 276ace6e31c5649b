#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 7. Drag down from anywhere, then tap anywhere twice. Taps on the two
// characters are strikes counted apart: the third on the snake loses; after the
// third on Eva only she answers, and one more tap on her loses and earns the
// level's achievement.
class Level656 : public AllLevels {
public:
    explicit Level656(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickEva(engine::MouseEvent&);
    void clickZmey(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
    std::int32_t r2 = 0;
};

}  // namespace game::levels
