#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 20, the extra level. With the switch off, tap the character four times in
// quick succession, then the switch, then anywhere; switching three times on and
// off, or tapping the character instead of the switch at the end, loses.
class Level662 : public AllLevels {
public:
    explicit Level662(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickRubil(engine::MouseEvent&);
    void clickVexel(engine::MouseEvent&);
    void clickWin(engine::MouseEvent&);
};

}  // namespace game::levels
