#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 11. Tapping the cheese first loses; the trick is to drag down from
// anywhere, then tap the cheese, then tap anywhere twice.
class Level659 : public AllLevels {
public:
    explicit Level659(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickCheese(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
