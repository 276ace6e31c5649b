/*
 * Builds the result screen from one library clip per outcome, collects its button handlers in
 * buttons_, and turns presses into AllEvents, link calls or a rating request. vosstanovleniePROMEZ
 * picks the clip from win and CURRENT_LEVEL and puts it on the layer; LEVEL_SCORE fills in the
 * numbers and makes the submit button live, so it has to follow a won build. The art is reached
 * through table, which is null after destroy(). The cross-promotion step outlives destroy() and so
 * moves on from win to win.
 */
#include "game/screens/PromezMenu.h"

#include <string>
#include <utility>

#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/SocialThings.h"
#include "game/Zvuki.h"

namespace game::screens {

namespace {
constexpr std::int32_t SLOT_COMPLETE = 19;  // the last slot of the run; 20 is the extra level
constexpr int EXTRA_OPEN_FRAME = 17;
}  // namespace

PromezMenu::PromezMenu(std::shared_ptr<engine::DisplayObjectContainer> layer, bool win)
    : _parent(std::move(layer)) {
    vosstanovleniePROMEZ(win);
}

// The layer is shared and can outlive this object, so the clip and the handlers bound to it must
// go first.
PromezMenu::~PromezMenu() {
    destroy();
}

// Dereferences table, so a screen must be up; part() and live() carry the same precondition.
engine::MovieClip& PromezMenu::fly() const {
    return *table->child<engine::MovieClip>("between_fly");
}

engine::MovieClip& PromezMenu::part(const char* name) const {
    return *fly().child<engine::MovieClip>(name);
}

void PromezMenu::live(const char* name, void (PromezMenu::*fn)(engine::MouseEvent&)) {
    buttons_.add(part(name), engine::MouseEvent::MOUSE_DOWN, this, fn);
}

int PromezMenu::rateFrame() const {
    return !PhisicConstants::IS_IOS && !SocialThings::RET_DID_RATING() ? 2 : 1;
}

// Moves the step through 2, 3, 4 and back to 2; the caller shows step - 1 as the crosspromo frame.
// The first win goes 0, 1, 2 and shows frame 1. On iOS with ZORBULIN_BOO false, 4 becomes 1 and
// then 2, which leaves frame 3 out. The test for 1 must stay last, as both wraps rely on it.
void PromezMenu::advanceCross() {
    CROSS_FOR_SIMPLE_BETWEEN += 1;
    if (CROSS_FOR_SIMPLE_BETWEEN == 4 && PhisicConstants::IS_IOS && !SSYLKI::ZORBULIN_BOO)
        CROSS_FOR_SIMPLE_BETWEEN = 1;
    if (CROSS_FOR_SIMPLE_BETWEEN == 5)
        CROSS_FOR_SIMPLE_BETWEEN = 1;
    if (CROSS_FOR_SIMPLE_BETWEEN == 1)
        CROSS_FOR_SIMPLE_BETWEEN = 2;
}

void PromezMenu::vosstanovleniePROMEZ(bool win) {
    // Refilled only after destroy(); a screen still up is taken down first so
    // that no clip or handler of it is left behind.
    if (table)
        destroy();
    const std::int32_t s = PhisicConstants::CURRENT_LEVEL;
    auto& library = engine::Library::require();
    _WIN = win;
    if (win) {
        Zvuki::PLAY_PROMO(3);
        if (s < SLOT_COMPLETE) {
            table = library.create("between_win");
            live("next", &PromezMenu::clickNext);
            advanceCross();
            fly().gotoAndStop(2);
            part("crosspromo").gotoAndStop(CROSS_FOR_SIMPLE_BETWEEN - 1);
            live("crosspromo", &PromezMenu::clickCross);
        } else if (s == SLOT_COMPLETE) {
            table = library.create("between_complete");
        } else {
            table = library.create("between_win_extra");
        }
        fly()
            .child<engine::MovieClip>("submitscore.logo1")
            ->gotoAndStop(PhisicConstants::IS_IOS ? 1 : 2);
        live("kmruests", &PromezMenu::clickKmr);
    } else {
        Zvuki::PLAY_PROMO(4);
        table = library.create("between_fail");
        fly().gotoAndStop(2);
    }
    live("mainmenu", &PromezMenu::clickMainMenu);
    live("restart", &PromezMenu::clickRestart);

    _VIS = true;
    _parent->addChild(table);
    table->gotoAndPlay(1);

    if (win && s >= SLOT_COMPLETE) {
        _superLevels = true;
        live("but_rate", &PromezMenu::clickRate);
        live("crosspromo", &PromezMenu::clickCross);
        // Slots from 19 up leave the step alone and fix frame 2, so clickCross calls KMR_GAME_13
        // there.
        part("crosspromo").gotoAndStop(2);
        // A win at 19 while HI_SCORES[19] is 0 offers the extra level on frame 3; otherwise, as
        // for any win at 20, the rating layout is shown.
        if (s == SLOT_COMPLETE && PhisicConstants::HI_SCORES[19] == 0) {
            fly().gotoAndStop(3);
            part("level_ex").gotoAndStop(EXTRA_OPEN_FRAME);
            live("level_ex", &PromezMenu::clickLevelEx);
        } else {
            fly().gotoAndStop(rateFrame());
        }
    }
}

void PromezMenu::LEVEL_SCORE() {
    if (!winShown())
        return;
    auto& badge = part("kubok_icon");
    badge.gotoAndStop(PhisicConstants::IS_IOS ? 3 : 4);
    badge.child<engine::TextField>("levelscore")
        ->setText("+" + std::to_string(PhisicConstants::LEVEL_SCORE));
    fly()
        .child<engine::TextField>("totalscore")
        ->setText(std::to_string(PhisicConstants::SUM_SCORES));
    live("submitscore", &PromezMenu::clickSubmit);
    SUBMIT_SUCCESS();
}

// A late answer to a submission can arrive when a loss, or nothing, is shown:
// only a won result has a submit button to update.
void PromezMenu::SUBMIT_SUCCESS() {
    if (winShown())
        part("submitscore").gotoAndStop(1);
}

void PromezMenu::SUBMIT_ERROR() {
    if (winShown())
        part("submitscore").gotoAndStop(3);
}

void PromezMenu::send(const char* type, const char* animated) {
    // The handler of the event may take this screen down before it returns.
    std::shared_ptr<engine::MovieClip> button =
        animated ? fly().child<engine::MovieClip>(animated) : nullptr;
    dispatchEvent(AllEvents(type));
    if (PhisicConstants::ZVUK_KLIKA)
        Zvuki::PLAY_PROMO(1);
    // Works on the pointer taken before the event; a fresh lookup would go through table, which
    // destroy() may have reset by now.
    if (button)
        PhisicConstants::goTOOOO(*button, 2);
}

void PromezMenu::clickNext(engine::MouseEvent&) {
    send(AllEvents::NEXT_LEVEL, "next");
}

void PromezMenu::clickLevelEx(engine::MouseEvent&) {
    send(AllEvents::NEXT_LEVEL, nullptr);
}

void PromezMenu::clickRestart(engine::MouseEvent&) {
    send(AllEvents::RESTART_LEVEL, "restart");
}

void PromezMenu::clickMainMenu(engine::MouseEvent&) {
    send(AllEvents::GO_TO_MENU, "mainmenu");
}

void PromezMenu::clickRate(engine::MouseEvent&) {
    if (PhisicConstants::ZVUK_KLIKA)
        Zvuki::PLAY_PROMO(1);
    SocialThings::MAKE_RAITING();
}

void PromezMenu::clickKmr(engine::MouseEvent&) {
    // The lookup needs table, so the animation starts before the event is sent.
    PhisicConstants::goTOOOO(part("kmruests"), 2);
    Zvuki::PLAY_PROMO(1);
    dispatchEvent(AllEvents(AllEvents::GOTOCOMICS));
}

void PromezMenu::clickSubmit(engine::MouseEvent&) {
    // Set before the event, so that an answer arriving during the dispatch, frame 1 for success or
    // 3 for an error, is not overwritten.
    part("submitscore").gotoAndStop(2);
    dispatchEvent(AllEvents(AllEvents::SUBMIT_SCORE));
}

void PromezMenu::clickCross(engine::MouseEvent&) {
    switch (part("crosspromo").currentFrame()) {
        case 1:
            SSYLKI::KMR_GAME_10();
            break;
        case 2:
            SSYLKI::KMR_GAME_13();
            break;
        default:
            SSYLKI::KMR_GAME_14();
            break;
    }
}

void PromezMenu::destroy() {
    buttons_.removeAll();
    if (table) {
        if (table->parent() == _parent.get())
            _parent->removeChild(table.get());
        table.reset();
    }
    // _WIN keeps its value; winShown() turns false through _VIS and table, so late submission
    // answers are ignored.
    _VIS = false;
    _superLevels = false;
}

}  // namespace game::screens
