/*
 * Drives two screens that replace each other on one layer, the title in table and the level select
 * in select, with IS_MAIN_SCREEN telling destroy which of them is up. Both share one cover and one
 * counter, otchet: opening a screen counts down to 0, where most of its buttons become live, and
 * leaving it counts down to a step value that names the destination. Handlers are kept in sets by
 * purpose, so that leaving a screen can drop its buttons while the fade goes on. Choosing a level
 * only sets CURRENT_LEVEL and, after the fade, sends VYBOR_UROVNIA for the owner to act on.
 */
#include "game/screens/MainMenu.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Bitmap.h"
#include "engine/Library.h"
#include "engine/TextField.h"
#include "game/AllEvents.h"
#include "game/AllReklama.h"
#include "game/All_Constants.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/Zvuki.h"

namespace game::screens {

namespace {

using P = PhisicConstants;
using engine::Event;
using engine::MouseEvent;

constexpr const char* ENTER_FRAME = Event::ENTER_FRAME;
constexpr const char* PRESS = MouseEvent::MOUSE_DOWN;
constexpr const char* RELEASE = MouseEvent::MOUSE_UP;

// Fade counters: a screen's closing fade starts at its step value plus the fade
// length and acts when the count reaches the step.
constexpr std::int32_t TITLE_TO_LEVEL = 200;
constexpr std::int32_t TO_OTHER_SCREEN = 400;
// With a fade of 10, leaving for a level counts from 810 to 800. The steps lie 200 or more apart,
// so a fade longer than 200 could run through another screen change on its way.
constexpr std::int32_t SELECT_TO_LEVEL = 800;

constexpr std::int32_t PAGES = 5;
constexpr std::int32_t PER_PAGE = 4;
constexpr std::int32_t EXTRA_SLOT = 20;
// Five steps of 132 move the strip by 660. From 765 going left and from -555 going right it
// therefore comes to rest at the same 105.
constexpr double STRIP_STEP = 132;
constexpr double STRIP_RIGHT = 765;
constexpr double STRIP_LEFT = -555;
constexpr double MORE_APPS_POLL = 50;

// Paths below the title clip whose texts depend on the language; clickChooseLang restarts each of
// them after a change.
constexpr std::array<const char*, 8> LANGUAGE_TEXTS = {"btn_setngs.credits.credits_txt",
                                                       "title_mm2",
                                                       "selectlevel.selectlevel_txt",
                                                       "startgame.loc_text",
                                                       "startgame.loc_text2",
                                                       "btn_setngs.privacypolicy",
                                                       "btn_setngs.termsofuse",
                                                       "mgpanel.more_txt"};

void click() {
    Zvuki::PLAY_PROMO(1);
}

// The position (1-based) of the object among the list, or 0.
template <class List>
std::int32_t indexOf(const List& list, const engine::EventDispatcher* object) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object)
            return static_cast<std::int32_t>(i + 1);
    return 0;
}

}  // namespace

MainMenu::MainMenu(std::shared_ptr<engine::DisplayObjectContainer> layer)
    : _parent(std::move(layer)) {
    MAIN_SCREEN();
}

MainMenu::~MainMenu() {
    destroy();
}

// The title must be up, since table is used unchecked. The reference does not keep the clip alive,
// so code that may lose the screen takes a shared pointer first.
engine::MovieClip& MainMenu::titlePart(const char* path) const {
    return *table->child<engine::MovieClip>(path);
}

engine::MovieClip& MainMenu::selectPart(const char* path) const {
    return *select->child<engine::MovieClip>(path);
}

// The old cover is dropped first, so at most one is on the layer. The new one is added last and so
// lies above the screen.
void MainMenu::addCover(const char* symbol) {
    removeCover();
    fades = engine::Library::require().create(symbol);
    _parent->addChild(fades);
}

void MainMenu::removeCover() {
    if (!fades)
        return;
    // The cover is taken off only if it still sits on this layer; the pointer is dropped in either
    // case.
    if (fades->parent() == _parent.get())
        _parent->removeChild(fades.get());
    fades.reset();
}

void MainMenu::sendClickAndAnimate(const char* type, engine::MovieClip& button, std::int32_t frame,
                                   bool withClick) {
    // A listener may take the screen down; the button stays alive for its animation.
    auto keep = button.self<engine::MovieClip>();
    dispatchEvent(AllEvents(type));
    if (withClick)
        click();
    P::goTOOOO(button, frame);
}

// --- title ------------------------------------------------------------------------

void MainMenu::MAIN_SCREEN() {
    // A screen still up is taken down first, so that none of it is left behind.
    if (table || select)
        destroy();
    table = engine::Library::require().create("menu_main");
    _parent->addChild(table);
    // Set after the destroy above, which still needs the old value to know which screen to remove.
    IS_MAIN_SCREEN = true;
    table->gotoAndStop(P::RAZRESHENIE_EKRANA);
    titlePart("startgame").gotoAndStop(P::OPENED_LEVELS > 1 ? 2 : 1);
    // This must follow destroy as well, because that call leaves ANDROID_BACK at -1.
    P::ANDROID_BACK = 0;
    P::CURRENT_LEVEL = 0;
    titlePart("btn_setngs.sound1").gotoAndStop(P::SOUND ? 1 : 2);
    addCover("fade_out");
    otchet = P::FADES_TIME;
    fadeHandlers_.add(*table, ENTER_FRAME, this, &MainMenu::renderMain);
    auto& lang = titlePart("btn_setngs.lang");
    lang.gotoAndStop(P::LANGUAGE_GAME + 1);
    // The language button is live from the start, while the other title buttons wait for the end
    // of the opening fade in renderMain.
    titleHandlers_.add(lang, PRESS, this, &MainMenu::clickLang);
    updateMoreApps();
}

void MainMenu::renderMain(Event&) {
    otchet -= 1;
    if (otchet == 0) {
        // The handler is removed at the step itself; otherwise the count would go on below 0 or on
        // to lower steps.
        fadeHandlers_.removeAll();
        removeCover();
        titleHandlers_.add(titlePart("btn_setngs.sound1"), PRESS, this, &MainMenu::clickSound1);
        titleHandlers_.add(titlePart("btn_setngs.credits"), PRESS, this, &MainMenu::clickCredits);
        titleHandlers_.add(titlePart("btn_setngs.btn_activate"), PRESS, this,
                           &MainMenu::clickActivate);
        titleHandlers_.add(titlePart("but_fb"), PRESS, this, &MainMenu::clickFacebook);
        titleHandlers_.add(titlePart("but_tw"), PRESS, this, &MainMenu::clickTwitter);
        titleHandlers_.add(titlePart("selectlevel"), PRESS, this, &MainMenu::clickSelectLevel);
        titleHandlers_.add(titlePart("btn_setngs.privacypolicy"), PRESS, this,
                           &MainMenu::clickPrivacy);
        titleHandlers_.add(titlePart("btn_setngs.termsofuse"), PRESS, this, &MainMenu::clickTerms);
        auto& panel = titlePart("mgpanel");
        for (int n = 1; n <= SSYLKI::SLOTS; ++n)
            titleHandlers_.add(*panel.child<engine::MovieClip>("but_moreapps" + std::to_string(n)),
                               PRESS, this, &MainMenu::clickMoreApps);
        updateMoreApps();
        titleHandlers_.add(*table, ENTER_FRAME, this, &MainMenu::checkMoreApps);
        titleHandlers_.add(titlePart("startgame"), PRESS, this, &MainMenu::clickStart);
    } else if (otchet == TITLE_TO_LEVEL) {
        fadeHandlers_.removeAll();
        dispatchEvent(AllEvents(AllEvents::VYBOR_UROVNIA));
    } else if (otchet == TO_OTHER_SCREEN) {
        // The title is taken down before the next screen is built. The number of opened levels is
        // passed as the slot, so the select screen opens on the page of the furthest one.
        fadeHandlers_.removeAll();
        destroy();
        SELECT_LEVEL_MENU(P::OPENED_LEVELS);
    }
}

void MainMenu::checkMoreApps(Event&) {
    moreAppsCheckCounter += 1;
    // The counter must exceed 50, so from 0 the refresh comes on the 51st frame.
    if (moreAppsCheckCounter > MORE_APPS_POLL) {
        moreAppsCheckCounter = 0;
        updateMoreApps();
    }
}

// Called again and again while the title is up, because labels and icons can arrive late. A slot
// without a label shows the waiting text, and one without an icon is left alone until the next
// call.
void MainMenu::updateMoreApps() {
    auto& panel = titlePart("mgpanel");
    for (int n = 1; n <= SSYLKI::SLOTS; ++n) {
        const auto& label = SSYLKI::MoreApps[n - 1].MoreAppsLabel;
        panel
            .child<engine::TextField>("but_moreapps" + std::to_string(n) + ".morekmr_txt.lbl_name")
            ->setText(label ? *label : "Loading...");
    }
    for (int n = 1; n <= SSYLKI::SLOTS; ++n) {
        const auto& icon = SSYLKI::MoreAppsBitmap[n - 1];
        if (!icon)
            continue;
        auto holder = panel.child<engine::DisplayObjectContainer>(
            "but_moreapps" + std::to_string(n) + ".img_container");
        // The name check keeps a repeated refresh from adding an icon that is already in its
        // holder.
        if (!holder->getChildByName(icon->name()))
            holder->addChild(icon);
    }
}

void MainMenu::DEL_LIS_MAIN() {
    titleHandlers_.removeAll();
    // An open panel's buttons go too: the title is being left, and closing a panel
    // would hand the back key to the system during the fade.
    langHandlers_.removeAll();
    _lang_ar.clear();
    creditsHandlers_.removeAll();
    P::ANDROID_BACK = -1;
}

void MainMenu::clickStart(MouseEvent&) {
    P::ANDROID_BACK = -1;
    // The pointer is taken before the start, so the clip outlives whatever happens to the title
    // during that call.
    auto press = titlePart("startgame.animgg").self<engine::MovieClip>();
    REAL_START_NEW_GAME();
    P::goTOOOO(*press, 2);
}

void MainMenu::REAL_START_NEW_GAME() {
    // Without a title there is no clip to count frames on, so the call does nothing.
    if (!table)
        return;
    DEL_LIS_MAIN();
    click();
    // The slot is settled now, before the fade; the event at TITLE_TO_LEVEL carries no number of
    // its own.
    P::CURRENT_LEVEL = P::PRESTART_TEST_IN_MAIN();
    otchet = TITLE_TO_LEVEL + P::FADES_TIME;
    fadeHandlers_.add(*table, ENTER_FRAME, this, &MainMenu::renderMain);
    addCover("fade_in");
}

void MainMenu::clickSelectLevel(MouseEvent&) {
    DEL_LIS_MAIN();
    addCover("fade_in");
    otchet = TO_OTHER_SCREEN + P::FADES_TIME;
    fadeHandlers_.add(*table, ENTER_FRAME, this, &MainMenu::renderMain);
    click();
    P::goTOOOO(titlePart("selectlevel"), 2);
}

void MainMenu::clickSound1(MouseEvent&) {
    switchSound(titlePart("btn_setngs.sound1"));
}

// Serves the sound buttons of both screens. The flag flips first, so the frame and CHANGE_SOUND
// both go by the new state: frame 1 for on, frame 2 for off.
void MainMenu::switchSound(engine::MovieClip& button) {
    P::SOUND = !P::SOUND;
    button.gotoAndStop(P::SOUND ? 1 : 2);
    Zvuki::CHANGE_SOUND();
    P::goTOOOO(*button.child<engine::MovieClip>("animgg"), 2);
}

void MainMenu::clickLang(MouseEvent&) {
    P::ANDROID_BACK = 2;
    auto& panel = titlePart("langpanel");
    P::goTOOOO(panel, 2);
    click();
    auto& langTable = *panel.child<engine::MovieClip>("lang_table");
    langTable.gotoAndStop(P::LANGUAGE_GAME + 1);
    // Emptied before it is filled, since a button's position in this list is what gives its
    // language number.
    _lang_ar.clear();
    for (int k = 1; k <= P::LANGUAGES; ++k) {
        auto button = langTable.child<engine::MovieClip>("lang" + std::to_string(k));
        _lang_ar.push_back(button);
        langHandlers_.add(*button, PRESS, this, &MainMenu::clickChooseLang);
    }
    langHandlers_.add(*panel.child<engine::MovieClip>("black"), PRESS, this,
                      &MainMenu::clickEndLang);
    P::goTOOOO(titlePart("btn_setngs.lang.animgg"), 2);
}

void MainMenu::clickEndLang(MouseEvent&) {
    // A filled _lang_ar is the mark of an open panel, so a call with the panel closed, or with the
    // title gone, changes nothing.
    if (!table || _lang_ar.empty())
        return;
    langHandlers_.removeAll();
    click();
    P::ANDROID_BACK = 0;
    _lang_ar.clear();
    P::goTOOOO(titlePart("langpanel"), 16);
}

void MainMenu::CHANGE_MOV_LANG(engine::MovieClip& clip) {
    // Entering frame 1 again makes a language clip pick the language anew.
    clip.gotoAndStop(17);
    clip.gotoAndStop(1);
}

void MainMenu::clickChooseLang(MouseEvent& event) {
    const std::int32_t k = indexOf(_lang_ar, event.currentTarget());
    if (k == 0)
        return;
    // Buttons and frames count from 1 and languages from 0: the third button stores language 2 and
    // sends the clips to frame 3.
    P::LANGUAGE_GAME = k - 1;
    titlePart("langpanel.lang_table").gotoAndStop(k);
    titlePart("btn_setngs.lang").gotoAndStop(k);
    for (const char* path : LANGUAGE_TEXTS)
        CHANGE_MOV_LANG(titlePart(path));
    // The new language is in place before the save is requested. The panel closes afterwards
    // through clickEndLang, which checks the title again in case the listener removed it.
    dispatchEvent(AllEvents(AllEvents::SAVING_FUNCTION));
    clickEndLang(event);
}

// One method opens and closes the panel, with credits_on telling which is due. The dark backdrop
// leads here too, but only while the panel is open.
void MainMenu::clickCredits(MouseEvent&) {
    if (!table)
        return;
    auto& panel = titlePart("credpanel");
    auto& backdrop = *panel.child<engine::MovieClip>("black");
    if (credits_on) {
        P::goTOOOO(panel, 16);
        creditsHandlers_.remove(backdrop, PRESS, this, &MainMenu::clickCredits);
        P::ANDROID_BACK = 0;
    } else {
        P::ANDROID_BACK = 3;
        P::goTOOOO(panel, 2);
        creditsHandlers_.add(backdrop, PRESS, this, &MainMenu::clickCredits);
    }
    credits_on = !credits_on;
    click();
    P::goTOOOO(titlePart("btn_setngs.credits"), 2);
}

void MainMenu::clickActivate(MouseEvent&) {
    auto& settings = titlePart("btn_setngs");
    // The frame itself holds the state: 1 is closed and 2 shows the ids. The two fields are looked
    // up after the jump to frame 2 and filled anew at each opening.
    if (settings.currentFrame() == 1) {
        settings.gotoAndStop(2);
        settings.child<engine::TextField>("idpanel.userid")->setText(AllReklama::RETURN_USERID());
        settings.child<engine::TextField>("idpanel.deviceid")
            ->setText(AllReklama::RETURN_DEVICEID());
    } else {
        settings.gotoAndStop(1);
    }
    click();
    P::goTOOOO(titlePart("btn_setngs.btn_activate"), 2);
}

void MainMenu::clickPrivacy(MouseEvent&) {
    AllReklama::Privacy_Main_Menu_Function();
}

void MainMenu::clickTerms(MouseEvent&) {
    const std::string terms = All_Constants::RETURN_TERM_OF_USE();
    P::SSSYLKA(terms, terms);
    P::goTOOOO(titlePart("btn_setngs.termsofuse.animgg"), 2);
}

void MainMenu::clickFacebook(MouseEvent&) {
    P::CLICK_FACEBOOK();
    P::goTOOOO(titlePart("but_fb"), 5);
}

void MainMenu::clickTwitter(MouseEvent&) {
    P::CLICK_TWITTER();
    P::goTOOOO(titlePart("but_tw"), 5);
}

void MainMenu::clickMoreApps(MouseEvent& event) {
    auto& panel = titlePart("mgpanel");
    // The slot number comes from comparing the pressed object with the panel's buttons by name; an
    // object that matches none opens nothing.
    for (int n = 1; n <= SSYLKI::SLOTS; ++n)
        if (panel.getChildByName("but_moreapps" + std::to_string(n)).get() ==
            event.currentTarget()) {
            SSYLKI::openMoreAppsLink(n);
            return;
        }
}

// --- level select -------------------------------------------------------------------

void MainMenu::SELECT_LEVEL_MENU(std::int32_t n) {
    if (table || select)
        destroy();
    select = engine::Library::require().create("menu_selectlevel");
    _parent->addChild(select);
    select->gotoAndStop(P::RAZRESHENIE_EKRANA);
    const std::string total = std::to_string(P::SUM_SCORES);
    select->child<engine::TextField>("totalscore")->setText(total);
    select->child<engine::TextField>("totalscore2")->setText(total);
    // The title leaves 0 here, meaning no slot chosen; on this screen it becomes slot 1.
    if (P::CURRENT_LEVEL == 0)
        P::CURRENT_LEVEL = 1;
    IS_MAIN_SCREEN = false;

    auto& extra = selectPart("level_ex");
    extra.gotoAndStop(2);
    // This button already works during the opening fade, unlike the four level buttons, which
    // renderSelect makes live at 0.
    selectHandlers_.add(extra, PRESS, this, &MainMenu::clickLevelEx);
    auto& sound = selectPart("sound2");
    sound.gotoAndStop(P::SOUND ? 1 : 2);
    selectHandlers_.add(sound, PRESS, this, &MainMenu::clickSound2);

    addCover("fade_out");
    otchet = P::FADES_TIME;
    SNOS = 1;
    fadeHandlers_.add(*select, ENTER_FRAME, this, &MainMenu::renderSelect);

    selectHandlers_.add(selectPart("kubok"), PRESS, this, &MainMenu::clickKubok);
    auto& ach = selectPart("show_ach");
    selectHandlers_.add(ach, PRESS, this, &MainMenu::clickShowAch);
    selectHandlers_.add(selectPart("kmruests"), PRESS, this, &MainMenu::clickKmr);
    ACH_CAN = true;
    ach.gotoAndStop(P::IS_IOS ? 2 : 1);

    // The page that holds slot n; anything past slot 16 is the last page.
    SNOS = std::clamp((n - 1) / PER_PAGE + 1, 1, PAGES);
    setArrows();
    // The same four clips serve all five pages; only the strip's frame and their button mode
    // change with the page.
    _ar.clear();
    for (int k = 1; k <= PER_PAGE; ++k)
        _ar.push_back(select->child<engine::MovieClip>("alllevels.lev" + std::to_string(k)));
    MAKE_KADR_LEVELS();
    LEVELS_CONFIG();
    selectPart("alllevels").setX(STRIP_X);
    // A page change cut off by leaving the screen may have left this counter running, and any
    // value but 0 blocks level choice and arrows.
    perenos = 0;
}

void MainMenu::setArrows() {
    selectPart("nav_left").gotoAndStop(SNOS == 1 ? 2 : 1);
    selectPart("nav_right").gotoAndStop(SNOS == PAGES ? 2 : 1);
}

void MainMenu::MAKE_KADR_LEVELS() {
    // Each page has five frames, for none to four opened slots: 5 * (p - 1) plus the number
    // opened, held within 0 to 4. With 6 levels opened, page 1 gives 4, page 2 gives 7 for its two
    // opened slots, and page 3 gives 10.
    const std::int32_t p = SNOS;
    selectPart("alllevels")
        .gotoAndStop(std::min(std::max(5 * (p - 1), P::OPENED_LEVELS + p - 1), 5 * p - 1));
}

// Button mode doubles as the lock, since releaseLevel refuses a button without it. On page 2 the
// third button is slot 7 and counts as open once OPENED_LEVELS is 7 or more.
void MainMenu::LEVELS_CONFIG() {
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(_ar.size()); ++k)
        _ar[k - 1]->setButtonMode(PER_PAGE * (SNOS - 1) + k <= P::OPENED_LEVELS);
}

void MainMenu::renderSelect(Event&) {
    otchet -= 1;
    if (otchet == 0) {
        removeCover();
        fadeHandlers_.removeAll();
        selectHandlers_.add(selectPart("returnmain"), PRESS, this, &MainMenu::clickRetMain);
        selectHandlers_.add(selectPart("clear"), PRESS, this, &MainMenu::clickClear);
        for (auto& button : _ar)
            selectHandlers_.add(*button, RELEASE, this, &MainMenu::releaseLevel);
        selectHandlers_.add(selectPart("nav_left"), PRESS, this, &MainMenu::clickNavLeft);
        selectHandlers_.add(selectPart("nav_right"), PRESS, this, &MainMenu::clickNavRight);
        // The page slide is driven by a handler in the button set, so it starts with the buttons
        // and ends when DEL_LIS_SELECT drops them.
        selectHandlers_.add(*select, ENTER_FRAME, this, &MainMenu::renderSnos);
        P::ANDROID_BACK = 1;
    } else if (otchet == TO_OTHER_SCREEN) {
        fadeHandlers_.removeAll();
        destroy();
        MAIN_SCREEN();
    } else if (otchet == SELECT_TO_LEVEL) {
        fadeHandlers_.removeAll();
        dispatchEvent(AllEvents(AllEvents::VYBOR_UROVNIA));
    }
}

void MainMenu::releaseLevel(MouseEvent& event) {
    // While the strip slides, SNOS already names the new page, so a release then could pick a slot
    // other than the one seen.
    if (perenos != 0)
        return;
    const std::int32_t k = indexOf(_ar, event.target());
    if (k == 0 || !_ar[k - 1]->buttonMode())
        return;
    VYBOR_UROVNIA(k);
}

void MainMenu::VYBOR_UROVNIA(std::int32_t k) {
    // The button number on the page becomes a slot number: button 2 on page 3 gives 2 + 4 * 2 =
    // 10.
    P::CURRENT_LEVEL = k + PER_PAGE * (SNOS - 1);
    leaveForLevel();
}

void MainMenu::leaveForLevel() {
    click();
    DEL_LIS_SELECT();
    // During the opening fade its cover is still up: it goes before the closing one.
    addCover("fade_in");
    otchet = SELECT_TO_LEVEL + P::FADES_TIME;
    fadeHandlers_.add(*select, ENTER_FRAME, this, &MainMenu::renderSelect);
}

void MainMenu::clickLevelEx(MouseEvent&) {
    auto& extra = selectPart("level_ex");
    // Frame 2 is the ready state set by SELECT_LEVEL_MENU; on another frame the press is ignored.
    if (extra.currentFrame() != 2)
        return;
    P::CURRENT_LEVEL = EXTRA_SLOT;
    leaveForLevel();
    P::goTOOOO(extra, 3);
}

void MainMenu::clickNavRight(MouseEvent&) {
    // The arrow stays on the strip's range and waits for a running slide, so SNOS keeps between 1
    // and PAGES.
    if (SNOS < PAGES && perenos == 0)
        startPageChange(1, selectPart("nav_right"));
}

void MainMenu::clickNavLeft(MouseEvent&) {
    if (SNOS > 1 && perenos == 0)
        startPageChange(-1, selectPart("nav_left"));
}

void MainMenu::startPageChange(std::int32_t direction, engine::MovieClip& arrow) {
    // 100 starts the slide: renderSnos adds 1 before it looks, so the next frame is step 101.
    perenos = 100;
    napr = direction;
    if (SNOS + napr == 1)
        selectPart("nav_left").gotoAndStop(2);
    if (SNOS + napr == PAGES)
        selectPart("nav_right").gotoAndStop(2);
    // SNOS changes now and not at the end, because renderSnos redraws the levels from it halfway
    // through the slide.
    SNOS += napr;
    Zvuki::PLAY_PROMO(2);
    P::goTOOOO(arrow, 3);
}

// Steps 101 to 105 move the old page out. Step 106 swaps the contents, puts the strip on the
// opposite side and sets 150, so that 151 to 155 bring the new page in and 156 ends the slide. The
// whole change takes 12 frames.
void MainMenu::renderSnos(Event&) {
    if (perenos == 0)
        return;
    perenos += 1;
    auto& strip = selectPart("alllevels");
    if ((perenos >= 101 && perenos <= 105) || (perenos >= 151 && perenos <= 155)) {
        strip.setX(strip.x() - STRIP_STEP * napr);
    } else if (perenos == 106) {
        MAKE_KADR_LEVELS();
        LEVELS_CONFIG();
        // Going forward the strip re-enters from the right, going back from the left, so it keeps
        // moving in one direction.
        strip.setX(napr == 1 ? STRIP_RIGHT : STRIP_LEFT);
        perenos = 150;
    } else if (perenos == 156) {
        perenos = 0;
        setArrows();
    }
}

// No click is asked for here or for the achievements button; ALLScores::START_SUBMIT and
// START_POKAZ_ACH play that same sound themselves.
void MainMenu::clickKubok(MouseEvent&) {
    sendClickAndAnimate(AllEvents::SUBMIT_SCORE, selectPart("kubok"), P::IS_IOS ? 3 : 33, false);
}

void MainMenu::clickShowAch(MouseEvent&) {
    if (!ACH_CAN)
        return;
    // Disarmed first: an answer that comes within the dispatch re-arms it.
    ACH_CAN = false;
    sendClickAndAnimate(AllEvents::SHOW_ACHIEVEMENTS, selectPart("show_ach"), P::IS_IOS ? 33 : 3,
                        false);
}

void MainMenu::clickKmr(MouseEvent&) {
    sendClickAndAnimate(AllEvents::GOTOCOMICS, selectPart("kmruests"), 2, true);
}

// Only sends the request. The data on this screen changes when REAL_CLEAR_DATA is called.
void MainMenu::clickClear(MouseEvent&) {
    sendClickAndAnimate(AllEvents::CLEAR, selectPart("clear"), 2, true);
}

void MainMenu::clickRetMain(MouseEvent&) {
    if (!select)
        return;
    DEL_LIS_SELECT();
    addCover("fade_in");
    otchet = TO_OTHER_SCREEN + P::FADES_TIME;
    fadeHandlers_.add(*select, ENTER_FRAME, this, &MainMenu::renderSelect);
    click();
    P::goTOOOO(selectPart("returnmain"), 2);
}

void MainMenu::clickSound2(MouseEvent&) {
    switchSound(selectPart("sound2"));
}

// Stores the number of opened levels even when the select screen is not up, and redraws only if it
// is. SUM_SCORES is read and not reset, so the caller has to set it before. The page shown stays
// the same.
void MainMenu::REAL_CLEAR_DATA(std::int32_t n) {
    P::OPENED_LEVELS = n;
    if (!select)
        return;
    MAKE_KADR_LEVELS();
    LEVELS_CONFIG();
    const std::string total = std::to_string(P::SUM_SCORES);
    select->child<engine::TextField>("totalscore")->setText(total);
    select->child<engine::TextField>("totalscore2")->setText(total);
}

// Arms the achievements button again after clickShowAch has disarmed it; until then further
// presses are ignored.
void MainMenu::CHANGE_ACH_CAN() {
    ACH_CAN = true;
}

// Also removes renderSnos, so a slide in progress stops where it is while the closing fade runs.
void MainMenu::DEL_LIS_SELECT() {
    selectHandlers_.removeAll();
    P::ANDROID_BACK = -1;
}

// --- both ---------------------------------------------------------------------------

void MainMenu::destroy() {
    removeCover();
    fadeHandlers_.removeAll();
    if (IS_MAIN_SCREEN) {
        if (table) {
            if (table->parent() == _parent.get())
                _parent->removeChild(table.get());
            DEL_LIS_MAIN();
            table.reset();
        }
    } else if (select) {
        DEL_LIS_SELECT();
        if (select->parent() == _parent.get())
            _parent->removeChild(select.get());
        select.reset();
    }
    // The next title starts with its panel closed, so a leftover true would make the first press
    // on credits act as a close.
    credits_on = false;
    _ar.clear();
}

}  // namespace game::screens
