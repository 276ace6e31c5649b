/*
 * Runs the overlay as a small state machine on one frame counter. The constructor starts the first
 * fade, and render counts otchet down and acts on the steps: show the overlay, make the buttons
 * live, hide it, report that it is closed. Between opening and closing the counter rests at 0
 * until clickReturn sets it again. The owner has to call DESTROY after the closing event, or let
 * the destructor do it.
 */
#include "game/screens/KMR_Universe.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Library.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/Zvuki.h"

namespace game::screens {

namespace {

using P = PhisicConstants;

// The counter's steps: each runs when the count down reaches it.
constexpr std::int32_t SHOWN = 0;
constexpr std::int32_t OPEN = 100;
constexpr std::int32_t CLOSING = 500;
// A fade starts at its step plus FADES_TIME and acts on reaching the step: with a fade of 10,
// closing counts from 510 to 500, then from 610 to 600. A fade above 100 would make the first of
// these counts pass CLOSED too early.
constexpr std::int32_t CLOSED = 600;

// The position decides which opener a button gets: button k uses entry k - 1, so the order must
// follow the button numbers.
constexpr std::array<void (*)(), KMR_Universe::STORE_BUTTONS> OPENERS = {
    &SSYLKI::KMR_GAME_1,  &SSYLKI::KMR_GAME_2,  &SSYLKI::KMR_GAME_3,  &SSYLKI::KMR_GAME_4,
    &SSYLKI::KMR_GAME_5,  &SSYLKI::KMR_GAME_6,  &SSYLKI::KMR_GAME_7,  &SSYLKI::KMR_GAME_8,
    &SSYLKI::KMR_GAME_9,  &SSYLKI::KMR_GAME_10, &SSYLKI::KMR_GAME_11, &SSYLKI::KMR_GAME_12,
    &SSYLKI::KMR_GAME_13, &SSYLKI::KMR_GAME_14, &SSYLKI::KMR_GAME_15};

std::string storeButton(int k) {
    return "kmr_all.but_kmr" + std::to_string(k);
}

}  // namespace

KMR_Universe::KMR_Universe(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : _parent(std::move(layer)) {
    _mc = engine::Library::require().create("kmr_universe");
    _parent->addChild(_mc);
    _mc->gotoAndStop(P::RAZRESHENIE_EKRANA);
    // Hidden until the first cover has run its time; render shows it at SHOWN.
    _mc->setVisible(false);
    if (P::IS_IOS)
        _mc->child<engine::MovieClip>("kmr_all")->gotoAndStop(SSYLKI::ZORBULIN_BOO ? 2 : 3);
    addCover("fade_in");
    otchet = P::FADES_TIME;
    frame_.add(*_mc, engine::Event::ENTER_FRAME, this, &KMR_Universe::render);
}

KMR_Universe::~KMR_Universe() {
    DESTROY();
}

void KMR_Universe::addCover(const char* symbol) {
    removeCover();
    fades = engine::Library::require().create(symbol);
    _parent->addChild(fades);
}

void KMR_Universe::removeCover() {
    if (!fades)
        return;
    if (fades->parent() == _parent.get())
        _parent->removeChild(fades.get());
    fades.reset();
}

void KMR_Universe::buttonsLive() {
    for (int k = 1; k <= STORE_BUTTONS; ++k)
        buttons_.add(*_mc->child<engine::MovieClip>(storeButton(k)), engine::MouseEvent::MOUSE_DOWN,
                     this, &KMR_Universe::clickStore);
    buttons_.add(*_mc->child<engine::MovieClip>("returnmain"), engine::MouseEvent::MOUSE_DOWN, this,
                 &KMR_Universe::clickReturn);
}

void KMR_Universe::render(engine::Event&) {
    // Idle at 0: only a count that has just reached a step acts.
    if (otchet <= 0)
        return;
    otchet -= 1;
    switch (otchet) {
        case SHOWN:
            addCover("fade_out");
            _mc->setVisible(true);
            otchet = OPEN + P::FADES_TIME;
            break;
        case OPEN:
            removeCover();
            buttonsLive();
            otchet = 0;
            break;
        case CLOSING:
            _mc->setVisible(false);
            addCover("fade_out");
            otchet = CLOSED + P::FADES_TIME;
            break;
        case CLOSED:
            // The counter is stopped before the event, as the listener may call DESTROY within the
            // dispatch.
            frame_.removeAll();
            dispatchEvent(AllEvents(AllEvents::SMENA_GRAFIKI));
            break;
        default:
            break;
    }
}

void KMR_Universe::clickStore(engine::MouseEvent& event) {
    for (int k = 1; k <= STORE_BUTTONS; ++k) {
        auto button = _mc->child<engine::MovieClip>(storeButton(k));
        if (button.get() == event.currentTarget()) {
            OPENERS[k - 1]();
            P::goTOOOO(*button, 2);
            return;
        }
    }
}

void KMR_Universe::clickReturn(engine::MouseEvent&) {
    // The buttons go first, so a second press cannot start the closing count again.
    buttons_.removeAll();
    P::ANDROID_BACK = -1;
    addCover("fade_in");
    otchet = CLOSING + P::FADES_TIME;
    P::goTOOOO(*_mc->child<engine::MovieClip>("returnmain"), 2);
    Zvuki::PLAY_PROMO(1);
}

void KMR_Universe::DESTROY() {
    removeCover();
    // A null _mc marks an overlay already taken down, which makes the destructor's call after the
    // owner's harmless.
    if (_mc) {
        frame_.removeAll();
        buttons_.removeAll();
        if (_mc->parent() == _parent.get())
            _parent->removeChild(_mc.get());
        _mc.reset();
    }
}

}  // namespace game::screens
