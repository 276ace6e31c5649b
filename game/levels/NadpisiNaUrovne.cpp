/*
 * Shows the menu laid over a level, with its buttons, level number and the fades that open and
 * close the level. Presses and the end of the closing fade leave as events, so whoever listens
 * decides what happens next. Button handlers live in buttons_ and the running fade's step in
 * frames_, which lets a fade end without touching the buttons. The menu must exist before a fade
 * starts, because the fade counts the menu's frame events.
 */
#include "game/levels/NadpisiNaUrovne.h"

#include <string>
#include <utility>

#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"

namespace game::levels {

NadpisiNaUrovne::NadpisiNaUrovne(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : _parent(std::move(layer)) {
    VOSSTANOVLENIE_MENU();
}

NadpisiNaUrovne::~NadpisiNaUrovne() {
    // The handlers are registered with this object's address, so they have to go before it does.
    destroy();
}

engine::MovieClip& NadpisiNaUrovne::button(const char* name) const {
    // Needs a built menu that holds a child of this name; HINTS_KADR tests for the menu before
    // calling.
    return *menu->child<engine::MovieClip>(name);
}

void NadpisiNaUrovne::VOSSTANOVLENIE_MENU() {
    // A rebuild first takes away the old menu with its handlers and fade.
    if (menu)
        destroy();
    menu = engine::Library::require().create("menu_game");
    _parent->addChild(menu);
    SMENA_KADRA(PhisicConstants::RAZRESHENIE_EKRANA);

    auto& sound = button("sound");
    // Frame 1 stands for sound on, frame 2 for off, as in clickSound.
    sound.gotoAndStop(PhisicConstants::SOUND ? 1 : 2);
    sound.setButtonMode(true);
    buttons_.add(sound, engine::MouseEvent::MOUSE_DOWN, this, &NadpisiNaUrovne::clickSound);

    menu->child<engine::TextField>("lvl_show.level")
        ->setText(std::to_string(PhisicConstants::CURRENT_LEVEL));
    HINTS_KADR();

    startFade("fade_out", PhisicConstants::FADES_TIME, &NadpisiNaUrovne::renderOut);

    buttons_.add(button("returnmain"), engine::MouseEvent::MOUSE_DOWN, this,
                 &NadpisiNaUrovne::clickMain);
    buttons_.add(button("hint"), engine::MouseEvent::MOUSE_DOWN, this, &NadpisiNaUrovne::clickHint);
}

void NadpisiNaUrovne::HINTS_KADR() {
    if (menu)
        button("hint").gotoAndStop(HINT_BUTTON_FRAME);
}

void NadpisiNaUrovne::SMENA_KADRA(std::int32_t frame) {
    if (menu)
        menu->gotoAndStop(frame);
}

void NadpisiNaUrovne::startFade(const char* symbol, std::int32_t frames,
                                void (NadpisiNaUrovne::*step)(engine::Event&)) {
    // One counter and one cover serve both fades: a fade still running (the
    // opening one, when the player leaves at once) ends first, so the closing
    // fade always counts its full length and ends with "RestartLevel".
    endFade();
    _fades = engine::Library::require().create(symbol);
    _parent->addChild(_fades);
    _fade_int = frames;
    frames_.add(*menu, engine::Event::ENTER_FRAME, this, step);
}

void NadpisiNaUrovne::endFade() {
    frames_.removeAll();
    if (_fades) {
        // The cover may have left the layer already; it is removed only if it is still there.
        if (_fades->parent() == _parent.get())
            _parent->removeChild(_fades.get());
        _fades.reset();
    }
}

void NadpisiNaUrovne::renderOut(engine::Event&) {
    // A fade started with 3 would count 2, 1, 0 and end on the third frame event.
    _fade_int -= 1;
    if (_fade_int <= 0)
        endFade();
}

void NadpisiNaUrovne::ZATEM_IN_PROMEZ() {
    if (!menu)
        return;
    startFade("fade_in", CLOSING_FRAMES, &NadpisiNaUrovne::renderZatem);
}

void NadpisiNaUrovne::renderZatem(engine::Event&) {
    _fade_int -= 1;
    if (_fade_int > 0)
        return;
    // Ends the fade before the event, so the event goes out once and the handler is free to start
    // a fade or destroy the menu.
    endFade();
    dispatchEvent(AllEvents(AllEvents::RESTART_LEVEL));
}

void NadpisiNaUrovne::clickSound(engine::MouseEvent&) {
    // The flag is flipped first, as the button frame below is chosen from it.
    PhisicConstants::SOUND = !PhisicConstants::SOUND;
    auto& sound = button("sound");
    sound.gotoAndStop(PhisicConstants::SOUND ? 1 : 2);
    Zvuki::CHANGE_SOUND();
    PhisicConstants::goTOOOO(*sound.child<engine::MovieClip>("animgg"), 2);
}

void NadpisiNaUrovne::clickMain(engine::MouseEvent&) {
    // The handler of the event may tear this menu down before it returns.
    auto keep = menu;
    // Set before the event so that its handlers already see it.
    PhisicConstants::GOTOMAIN = true;
    dispatchEvent(AllEvents(AllEvents::GO_TO_MENU));
    Zvuki::PLAY_PROMO(1);
    PhisicConstants::goTOOOO(*keep->child<engine::MovieClip>("returnmain"), 2);
}

void NadpisiNaUrovne::clickHint(engine::MouseEvent&) {
    // Further presses are ignored while the flag is set; it goes up before the event, so a press
    // during the handling is refused too.
    if (PhisicConstants::HINTS_BOO)
        return;
    // Holds the menu for the animation below, as in clickMain, since the member may be null by
    // then.
    auto keep = menu;
    PhisicConstants::HINTS_BOO = true;
    dispatchEvent(AllEvents(AllEvents::START_HINT));
    Zvuki::PLAY_PROMO(379);
    PhisicConstants::goTOOOO(*keep->child<engine::MovieClip>("hint.animgg"), 2);
}

void NadpisiNaUrovne::destroy() {
    // The fade step listens on the menu, so it is removed while the menu is still held. A second
    // call finds nothing left to remove, which lets the destructor follow an earlier destroy.
    endFade();
    buttons_.removeAll();
    if (menu) {
        if (menu->parent() == _parent.get())
            _parent->removeChild(menu.get());
        menu.reset();
    }
}

}  // namespace game::levels
