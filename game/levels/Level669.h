#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 10. Tapping the cup, then the teapot, then holding the character 50
// frames, then three taps anywhere win. Tapping the cup again after the teapot
// loses; letting go during the hold only cancels it.
class Level669 : public AllLevels {
public:
    explicit Level669(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickCup(engine::MouseEvent&);
    void clickTeapot(engine::MouseEvent&);
    void clickVexel(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void clickAll(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
