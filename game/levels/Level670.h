#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 19. A drag up from anywhere, then holding the character 50 frames, then
// two taps on it win. Three taps on the character before the drag, or letting go
// during the hold, lose. A loop plays on channel 2 for the whole level.
class Level670 : public AllLevels {
public:
    explicit Level670(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickVexel(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
