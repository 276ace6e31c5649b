#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 4. Hold the egg, tap it, then tap anywhere; letting go of it early earns
// the in-level achievement and leads, after three more taps on it, to the loss.
class Level660 : public AllLevels {
public:
    explicit Level660(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickEgg(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void clickWin(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
