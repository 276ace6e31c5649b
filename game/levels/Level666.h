#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 12. Holding the cockroach 45 frames, then five presses anywhere within one
// 150-frame window, then a tap anywhere win. A short press must be answered by a
// tap on the cockroach; the tap after the third short press loses, and so does a
// window with too few presses.
class Level666 : public AllLevels {
public:
    explicit Level666(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickTarakan(engine::MouseEvent&);
    void upping(engine::MouseEvent&);
    void clickAll(engine::MouseEvent&);

    bool _down = false;
};

}  // namespace game::levels
