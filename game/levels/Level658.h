#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 15. Hold the acid for 50 frames, tap the character five times in quick
// succession, tap anywhere. Letting go of the acid early leaves only a losing
// tap on the character; a slow run of taps loses.
class Level658 : public AllLevels {
public:
    explicit Level658(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickKislota(engine::MouseEvent&);
    void clickHer(engine::MouseEvent&);
    void clickWin(engine::MouseEvent&);
    void upping(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
