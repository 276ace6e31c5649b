#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 8. Tap the character, then hold it, then tap anywhere; letting go during
// the hold loses.
class Level663 : public AllLevels {
public:
    explicit Level663(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickDude(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void clickWin(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
