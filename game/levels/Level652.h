#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 18. Drag down from anywhere, tap the shield, hold the character for 50
// frames, tap anywhere. Tapping the shield before the drag is a strike; in the
// hold step any press but a full hold on the character loses.
class Level652 : public AllLevels {
public:
    explicit Level652(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickShit(engine::MouseEvent&);
    void clickHer(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
