#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 9. Four taps grow the seed; then a drag down from anywhere and a tap
// anywhere win. Tapping the full-grown seed loses.
class Level665 : public AllLevels {
public:
    explicit Level665(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickSeed(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
