#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 2. Hold the board, tap it, then tap anywhere twice; letting go of the board
// early three times loses.
class Level661 : public AllLevels {
public:
    explicit Level661(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickDoska(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void clickWin(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
