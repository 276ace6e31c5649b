#pragma once

#include <cstdint>
#include <memory>

#include "engine/DisplayObjectContainer.h"
#include "engine/EventDispatcher.h"
#include "engine/MouseEvent.h"
#include "engine/MovieClip.h"
#include "game/HandlerSet.h"

namespace game::screens {

// The screen over a level's last picture once it is won or lost: the score, the
// total and the submit button after a win, the way on (next slot, extra level,
// restart) and back to the menu. It reports by AllEvents ("NextLevel",
// "RestartLevel", "GoTomenu", "SubmitScore", "GoToComics") and opens the rating
// and sibling-game links itself.
class PromezMenu : public engine::EventDispatcher {
public:
    PromezMenu(std::shared_ptr<engine::DisplayObjectContainer> layer, bool win);
    ~PromezMenu() override;

    // Fills and shows the screen for a win or a loss at CURRENT_LEVEL.
    void vosstanovleniePROMEZ(bool win);
    // After a win: the score badge, the total and the live submit button.
    void LEVEL_SCORE();
    void SUBMIT_SUCCESS();
    void SUBMIT_ERROR();
    bool VIS() const { return _VIS; }
    void destroy();

    // The between clip shown, else null.
    std::shared_ptr<engine::MovieClip> table;
    // A win at slot 19 or 20 (rating and cross-promotion layout).
    bool _superLevels = false;

    // The cross-promotion step; it lives as long as the screen object.
    std::int32_t crossStep() const { return CROSS_FOR_SIMPLE_BETWEEN; }

private:
    void clickNext(engine::MouseEvent&);
    void clickLevelEx(engine::MouseEvent&);
    void clickRestart(engine::MouseEvent&);
    void clickMainMenu(engine::MouseEvent&);
    void clickRate(engine::MouseEvent&);
    void clickKmr(engine::MouseEvent&);
    void clickSubmit(engine::MouseEvent&);
    void clickCross(engine::MouseEvent&);

    void advanceCross();
    engine::MovieClip& fly() const;
    engine::MovieClip& part(const char* name) const;
    void live(const char* name, void (PromezMenu::*fn)(engine::MouseEvent&));
    // The rating layout's frame: 2 while the player may still rate (Android), else 1.
    int rateFrame() const;
    // Sends the event, then clicks (while ZVUK_KLIKA) and plays the button's press
    // animation when one is named.
    void send(const char* type, const char* animated);
    bool winShown() const { return _VIS && _WIN && table; }

    std::shared_ptr<engine::DisplayObjectContainer> _parent;
    bool _WIN = false;
    bool _VIS = false;
    std::int32_t CROSS_FOR_SIMPLE_BETWEEN = 0;
    HandlerSet buttons_;
};

}  // namespace game::screens
