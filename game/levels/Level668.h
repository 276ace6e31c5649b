#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 6. Tapping the balloon, then holding the character 50 frames, then tapping
// the character wins; letting go of the character too early loses.
class Level668 : public AllLevels {
public:
    explicit Level668(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickBal(engine::MouseEvent&);
    void clickHer(engine::MouseEvent&);
    void upping(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
