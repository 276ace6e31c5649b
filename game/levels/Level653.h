#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 5. Drag the star up, then tap anywhere twice. Tapping the brute loses;
// tapping the character only plays a reaction.
class Level653 : public AllLevels {
public:
    explicit Level653(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickHer(engine::MouseEvent&);
    void clickBrute(engine::MouseEvent&);
    void clickStar(engine::MouseEvent& e);
    void clickAll(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
