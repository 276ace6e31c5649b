#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 1. Tapping the character three times loses; the trick is to drag down from
// anywhere, then tap anywhere.
class Level651 : public AllLevels {
public:
    explicit Level651(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickHer(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
