#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 17. Tap the head, hold the leg for 50 frames, tap the head five times in
// quick succession, tap anywhere. Letting go of the leg early leaves only a
// losing tap; in the tapping step a press elsewhere or a slow run loses.
class Level657 : public AllLevels {
public:
    explicit Level657(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickHead(engine::MouseEvent&);
    void clickLeg(engine::MouseEvent&);
    void clickAll(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    // The loss of the tapping step.
    void BAD_CLICK();

    bool _down = false;
};

}  // namespace game::levels
