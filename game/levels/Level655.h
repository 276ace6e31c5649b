#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 16. Tap the porcupine, drag up from anywhere, tap the character five
// times in quick succession, tap anywhere. Tapping the porcupine again instead
// of dragging alternates its reactions; the sixth tap on it loses, and so do a
// slow run of taps and a first press elsewhere in the tapping step.
class Level655 : public AllLevels {
public:
    explicit Level655(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickDikibraz(engine::MouseEvent&);
    void clickHer(engine::MouseEvent&);
    void clickAll(engine::MouseEvent& e);
    void upping(engine::MouseEvent&);
    void moving(engine::MouseEvent& e);
    // The losses of the tapping step: "Loose" at once, on the dragged frame.
    void loseAtOnce();

    bool _down = false;
    double _startY = 0;
};

}  // namespace game::levels
