#pragma once

#include <memory>

#include "game/levels/AllLevels.h"

namespace game::levels {

// Slot 14. Set the character off, press anywhere five times in quick succession,
// tap the cat five times in quick succession, then tap anywhere. A run of presses
// that lapses with the character among them makes it react; the third reaction
// loses, and so do cat taps that come too slowly.
class Level664 : public AllLevels {
public:
    explicit Level664(std::shared_ptr<engine::DisplayObjectContainer> layer);

protected:
    void cleanUpBeforeRemoving() override;
    void atCount(std::int32_t value) override;

private:
    void clickVexel(engine::MouseEvent&);
    void clickAll(engine::MouseEvent&);
    void clickCat(engine::MouseEvent&);
    void clicWin(engine::MouseEvent&);

    // SOST 1, 3 and 5: a run of presses can be made.
    bool running() const { return SOST % 2 == 1; }

    bool _down = false;
};

}  // namespace game::levels
