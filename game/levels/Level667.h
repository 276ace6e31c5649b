#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 13. Holding the coin 50 frames twice, then tapping it three times wins.
// Three short presses before the first hold, or letting go during the second,
// lose. A short press shows one of two pictures at random.
class Level667 : public AllLevels {
public:
    explicit Level667(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickCoin(engine::MouseEvent&);
    void upping(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
