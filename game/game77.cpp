#include "game/game77.h"

#include <string>

#include "engine/Application.h"
#include "engine/EventLoop.h"
#include "engine/Keyboard.h"
#include "engine/Library.h"
#include "engine/LocalStorage.h"
#include "engine/Runtime.h"
#include "engine/SoundMixer.h"
#include "engine/Stage.h"
#include "game/AllEvents.h"
#include "game/AllReklama.h"
#include "game/All_Constants.h"
#include "game/GameClips.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/SocialThings.h"
#include "game/Zvuki.h"
#include "game/levels/AllLevels.h"
#include "game/levels/LevelFactory.h"
#include "game/levels/NadpisiNaUrovne.h"
#include "game/screens/ALLScores.h"
#include "game/screens/KMR_Universe.h"
#include "game/screens/MainMenu.h"
#include "game/screens/PromezMenu.h"

namespace game {

using engine::Event;
using engine::MouseEvent;
using P = PhisicConstants;
using Value = engine::StorageValue;
using List = engine::StorageValue::List;

namespace {

constexpr const char* PRESS = MouseEvent::MOUSE_DOWN;
constexpr const char* ENTER_FRAME = Event::ENTER_FRAME;

constexpr std::int32_t LOWEST_SCORE = 1200;    // a win after the clock's cap with many presses
constexpr std::int32_t HIGHEST_SCORE = 10699;  // 1000 + 299 + 6200 + 3200
constexpr std::int32_t DIALOG_QUESTION_FRAME = 6;
constexpr int DIALOG_OPEN_FRAME = 2;
constexpr int DIALOG_CLOSE_FRAME = 17;
constexpr std::int32_t MAIN_MENU_STATE = 0;
constexpr std::int32_t SELECT_STATE = 1;
constexpr std::int32_t LANG_PANEL_STATE = 2;
constexpr std::int32_t CREDITS_STATE = 3;
constexpr std::int32_t DIALOG_STATE = 5;
constexpr std::int32_t LEVEL_STATE = 10;
constexpr std::int32_t OVERLAY_OFFSET = 100;
constexpr std::int32_t SWALLOWED = -1;

// What a stored value means as a condition: absent, null, false, 0 and "" do not hold.
bool holds(const Value* v) {
    if (!v)
        return false;
    switch (v->type()) {
        case Value::Type::Null:
            return false;
        case Value::Type::Boolean:
            return v->asBool();
        case Value::Type::Integer:
            return v->asInt() != 0;
        case Value::Type::Real:
            return v->asReal() == v->asReal() && v->asReal() != 0;
        case Value::Type::Text:
            return !v->asText().empty();
        case Value::Type::List:
            return true;
    }
    return false;
}

// A stored list of exactly n entries, else null: a list of another length reads
// as if absent.
const List* listOf(const engine::StorageSlot& slot, const char* key, std::size_t n) {
    const Value* v = slot.get(key);
    if (!v || !v->isList() || v->asList().size() != n)
        return nullptr;
    return &v->asList();
}

std::int32_t intIn(const Value& v, std::int32_t low, std::int32_t high, std::int32_t initial) {
    if (!v.isInt() || v.asInt() < low || v.asInt() > high)
        return initial;
    return v.asInt();
}

bool boolOr(const Value& v, bool initial) {
    return v.isBool() ? v.asBool() : initial;
}

std::string slotText() {
    return std::to_string(P::CURRENT_LEVEL);
}

}  // namespace

// --- construction ---------------------------------------------------------------------

void game77::registerClips(engine::Library& library) {
    GameClips::registerAll(library);
}

std::shared_ptr<game77> game77::create() {
    auto& runtime = engine::Runtime::require();
    registerClips(runtime.library());
    auto game = std::make_shared<game77>();
    runtime.stage().addChild(game);
    game->start();
    return game;
}

game77::game77() : engine::MovieClip() {}

game77::~game77() {
    if (auto stage = listenedStage_.lock()) {
        stage->removeEventListener(Event::DEACTIVATE, this, &game77::deactivateAll);
        stage->removeEventListener(Event::ACTIVATE, this, &game77::activateALL);
    }
    if (auto application = listenedApplication_.lock())
        application->removeEventListener(engine::KeyboardEvent::KEY_DOWN, this, &game77::keydown);
}

const std::shared_ptr<engine::Sprite>& game77::layer(int n) const {
    static const std::shared_ptr<engine::Sprite> none;
    switch (n) {
        case 1:
            return _camera;
        case 2:
            return _camera2;
        case 3:
            return _camera3;
        default:
            return none;
    }
}

void game77::start() {
    auto& runtime = engine::Runtime::require();
    auto& stage = runtime.stage();

    // The save slot; its lists stay empty until it is read below.
    polschetchik = engine::LocalStorage::require().open(SLOT_NAME);
    _info.clear();
    _scores.clear();
    // The root's one frame stops.
    stop();
    // Release leaderboard ids.
    KWOT_TEST = false;
    P::TEST_OR_FINAL(KWOT_TEST);
    // Stage settings.
    stage.setShowDefaultContextMenu(false);
    stage.setFrameRate(FRAME_RATE);
    stage.setQuality(engine::Stage::QUALITY_HIGH);
    stage.setStageFocusRect(false);
    // Android by the engine's version string; anything else is treated as iOS.
    IOS_BOO = runtime.device().version.substr(0, 3) != "AND";
    // The three layers, each drawn above the one before.
    _camera = addChild(std::make_shared<engine::Sprite>());
    _camera2 = addChild(std::make_shared<engine::Sprite>());
    _camera3 = addChild(std::make_shared<engine::Sprite>());
    // The screen-shape class (from the full-screen size) that the screens read.
    P::CHANGE_DIMENSIONS_IN_GAME(stage.fullScreenWidth(), stage.fullScreenHeight());
    // Progress, options and scores from the save slot.
    readSlot();
    // Leaving and coming back to the app silences and restores the game.
    stage.addEventListener(Event::DEACTIVATE, this, &game77::deactivateAll);
    stage.addEventListener(Event::ACTIVATE, this, &game77::activateALL);
    listenedStage_ = stage.weak_from_this();
    // The class-wide start-up: the platform flag the rest reads, the all-lost
    // mark from the loaded slot, the icon chain's listeners, the SDK's consent
    // chain, the date switch.
    P::IS_IOS = IOS_BOO;
    P::TEST_LOOSE_PRESTART();
    SSYLKI::attachListeners();
    AllReklama::INITIALISATION();
    SSYLKI::KOSTRY_RIABIN();
    // Once the SDK's consent chain is done, the social services and the scores start.
    addEventListener(ENTER_FRAME, this, &game77::renderAcceptStatus);
    // The back key, on Android only.
    if (!P::IS_IOS) {
        runtime.application().addEventListener(engine::KeyboardEvent::KEY_DOWN, this,
                                               &game77::keydown);
        listenedApplication_ = runtime.application().weak_from_this();
    }
    // Last, the build's start-up hook (empty in this build) and the splash clip,
    // which gives way to the menu once its time is up and consent is settled.
    All_Constants::PRESTART_CHANGES();
    LOGO_GRONDA();
}

// --- start-up and lifecycle -----------------------------------------------------------

void game77::renderAcceptStatus(Event&) {
    if (!AllReklama::STATUS_FOR_ALL_LIBRARIES)
        return;
    removeEventListener(ENTER_FRAME, this, &game77::renderAcceptStatus);
    SocialThings::init();
    _allScores = std::make_shared<screens::ALLScores>();
    _allScores->START_SCORES(IOS_BOO);
    _allScores->addEventListener(AllEvents::SIGN_OUT_GOOGLE_STATS, this, &game77::singOUT);
}

void game77::LOGO_GRONDA() {
    BROX_LOGO = engine::Library::require().create("splash_android");
    _camera->addChild(BROX_LOGO);
    addEventListener(ENTER_FRAME, this, &game77::renderBrox);
}

void game77::renderBrox(Event&) {
    BROX_INT -= 1;
    if (BROX_INT > 0 || !AllReklama::STATUS_FOR_ALL_LIBRARIES)
        return;
    removeEventListener(ENTER_FRAME, this, &game77::renderBrox);
    _camera->removeChild(BROX_LOGO);
    BROX_LOGO.reset();
    Menu();
}

void game77::Menu() {
    if (auto* mixer = engine::SoundMixer::current())
        mixer->stopAll();
    Zvuki::MAIN_MENU_MUSIC();
    SOHRANENIE();
    if (!_MainMenu) {
        _MainMenu = std::make_shared<screens::MainMenu>(_camera);
        if (!IOS_BOO && FIRST_TIME)
            addEventListener(ENTER_FRAME, this, &game77::renderZAPROS);
    } else if (P::CURRENT_LEVEL == 0) {
        _MainMenu->MAIN_SCREEN();
    } else {
        _MainMenu->SELECT_LEVEL_MENU(P::CURRENT_LEVEL);
    }
    auto& menu = *_MainMenu;
    menu.addEventListener(AllEvents::VYBOR_UROVNIA, this, &game77::VyborUrovnia);
    menu.addEventListener(AllEvents::CLEAR, this, &game77::ClearData);
    menu.addEventListener(AllEvents::SUBMIT_SCORE, this, &game77::submitScore);
    menu.addEventListener(AllEvents::SAVING_FUNCTION, this, &game77::SAVING);
    menu.addEventListener(AllEvents::SHOW_ACHIEVEMENTS, this, &game77::ShowAchiev);
    menu.addEventListener(AllEvents::GOTOCOMICS, this, &game77::gotoUniverse);
    _main_BOO_for_submit = true;
    P::LOST10Times = 0;
}

void game77::renderZAPROS(Event&) {
    if (!AllReklama::STATUS_FOR_ALL_LIBRARIES || !_allScores)
        return;
    removeEventListener(ENTER_FRAME, this, &game77::renderZAPROS);
    REG_IN_GOOGLE_STATS();
}

void game77::REG_IN_GOOGLE_STATS() {
    if (!P::GOOGLE_START_GAME_POKAZ)
        return;
    // The answer can come within the call.
    _allScores->addEventListener(AllEvents::BEZ_PROMEZ, this, &game77::sohrVyhod);
    _allScores->PREGAME_LOGIN();
}

void game77::sohrVyhod(Event&) {
    _allScores->removeEventListener(AllEvents::BEZ_PROMEZ, this, &game77::sohrVyhod);
    SOHRANENIE();
}

void game77::singOUT(Event&) {
    SOHRANENIE();
}

void game77::UDALENIE_MENU() {
    auto& menu = *_MainMenu;
    menu.removeEventListener(AllEvents::VYBOR_UROVNIA, this, &game77::VyborUrovnia);
    menu.removeEventListener(AllEvents::CLEAR, this, &game77::ClearData);
    menu.removeEventListener(AllEvents::SUBMIT_SCORE, this, &game77::submitScore);
    menu.removeEventListener(AllEvents::SAVING_FUNCTION, this, &game77::SAVING);
    menu.removeEventListener(AllEvents::SHOW_ACHIEVEMENTS, this, &game77::ShowAchiev);
    menu.removeEventListener(AllEvents::GOTOCOMICS, this, &game77::gotoUniverse);
    menu.destroy();
    _main_BOO_for_submit = false;
}

void game77::deactivateAll(Event&) {
    auto& stage = engine::Runtime::require().stage();
    stage.setFrameRate(0);
    if (auto* mixer = engine::SoundMixer::current())
        mixer->setVolume(0);
    Zvuki::STOP_M();
    if (!IOS_BOO)
        stage.setQuality(engine::Stage::QUALITY_LOW);
}

void game77::activateALL(Event&) {
    auto& stage = engine::Runtime::require().stage();
    stage.setFrameRate(FRAME_RATE);
    if (auto* mixer = engine::SoundMixer::current())
        mixer->setVolume(1);
    Zvuki::CHANGE_SOUND();
    if (!IOS_BOO)
        stage.setQuality(engine::Stage::QUALITY_HIGH);
}

// --- save slot --------------------------------------------------------------------------

// The stored slot is outside input: a field that is missing, of another type, a
// list of another length or a value out of its range reads as its initial value,
// so no index taken from it leaves its table, and the next save writes a whole slot.
engine::StorageValue::List game77::newSlotInfo() {
    return List{Value(std::int32_t{1}), Value(std::int32_t{0}),
                Value(false),           Value(std::int32_t{0}),
                Value(false),           Value(true),
                Value(std::int32_t{0}), Value(false)};
}

void game77::readSlot() {
    auto& slot = *polschetchik;
    if (!holds(slot.get("info"))) {
        FIRST_TIME = true;
        P::LANG_PRESTART(engine::Runtime::require().device().language);
        return;
    }
    const List* info = listOf(slot, "info", INFO_SIZE);
    _info = info ? *info : newSlotInfo();
    const List& in = _info;
    P::OPENED_LEVELS = intIn(in[0], 1, P::LOSS_SLOTS, 1);
    P::LANGUAGE_GAME = intIn(in[1], 0, P::LANGUAGES - 1, 0);
    P::LOOSE_EVERY_LEVEL = boolOr(in[4], false);
    P::GOOGLE_START_GAME_POKAZ = boolOr(in[5], true);
    P::FIRST_ZAPUSK_IGRY = in[6].isInt() ? in[6].asInt() : 0;

    std::vector<std::int32_t> scores(P::SLOTS, 0);
    if (const List* stored = listOf(slot, "scores", P::SLOTS))
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const std::int32_t s = intIn((*stored)[i], 0, HIGHEST_SCORE, 0);
            scores[i] = s >= LOWEST_SCORE ? s : 0;
        }
    _scores.assign(scores.begin(), scores.end());
    P::CHANGE_ALL_LEVEL_SCORES(scores, 0);

    P::LOOSE_LEVEL.fill(0);
    if (const List* marks = listOf(slot, "loose", P::LOSS_SLOTS))
        for (std::size_t i = 0; i < P::LOOSE_LEVEL.size(); ++i)
            P::LOOSE_LEVEL[i] = intIn((*marks)[i], 0, 1, 0);
}

void game77::SOHRANENIE() {
    if (_info.size() != INFO_SIZE)
        _info = newSlotInfo();
    _info[0] = Value(P::OPENED_LEVELS);
    _info[1] = Value(P::LANGUAGE_GAME);
    _info[4] = Value(P::LOOSE_EVERY_LEVEL);
    _info[5] = Value(P::GOOGLE_START_GAME_POKAZ);
    _info[6] = Value(P::FIRST_ZAPUSK_IGRY);
    _scores.assign(P::HI_SCORES.begin(), P::HI_SCORES.end());
    List marks(P::LOOSE_LEVEL.begin(), P::LOOSE_LEVEL.end());
    auto& slot = *polschetchik;
    slot.set("info", Value(_info));
    slot.set("scores", Value(_scores));
    slot.set("loose", Value(std::move(marks)));
    // A failed write changes nothing in the game; the next save writes it all again.
    slot.flush();
}

// --- level run ----------------------------------------------------------------------------

std::int32_t game77::levelClass() const {
    const std::int32_t slot = P::CURRENT_LEVEL;
    if (slot < 1 || slot > P::SLOTS)
        return 0;
    return P::LEVEL_ARRAY[static_cast<std::size_t>(slot - 1)];
}

void game77::VyborUrovnia(Event&) {
    if (!levelAvailable()) {
        // The select comes back on the page of the slot instead.
        _MainMenu->SELECT_LEVEL_MENU(P::CURRENT_LEVEL);
        return;
    }
    UDALENIE_MENU();
    START_LEVEL();
}

bool game77::levelAvailable() const {
    if (levels::LevelFactory::has(levelClass()))
        return true;
    engine::EventLoop::require().trace("game77: slot " + slotText() +
                                       " has no level in this build");
    return false;
}

bool game77::START_LEVEL() {
    if (!levelAvailable())
        return false;
    auto level = levels::LevelFactory::make(levelClass(), _camera);
    playedSlot_ = P::CURRENT_LEVEL;
    P::HINTS_BOO = false;
    P::ANDROID_BACK = LEVEL_STATE;
    _LEVEL = std::move(level);
    addEventListener(ENTER_FRAME, this, &game77::renderTime);
    _camera->addEventListener(PRESS, this, &game77::clickerCount);
    P::LEVEL_TIME = 0;
    P::LEVEL_CLICKS = 0;
    _LEVEL->addEventListener(AllEvents::WIN, this, &game77::winLevel);
    _LEVEL->addEventListener(AllEvents::LOOSE, this, &game77::looseLevel);
    _LEVEL->addEventListener(AllEvents::ACH_IN_LEVEL, this, &game77::takeAchInLevel);
    if (!_gameMenu)
        _gameMenu = std::make_shared<levels::NadpisiNaUrovne>(_camera2);
    else
        _gameMenu->VOSSTANOVLENIE_MENU();
    _gameMenu->addEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    _gameMenu->addEventListener(AllEvents::START_HINT, this, &game77::startHint);
    run_ = Run::Playing;
    AllReklama::LEVEL_START(slotText());
    Zvuki::GAME_MUSIC();
    return true;
}

void game77::renderTime(Event&) {
    if (P::LEVEL_TIME < CLOCK_LIMIT)
        P::LEVEL_TIME += 1;
}

void game77::clickerCount(MouseEvent&) {
    P::LEVEL_CLICKS += 1;
}

void game77::takeAchInLevel(Event&) {
    if (!_allScores || !AllReklama::STATUS_FOR_ALL_LIBRARIES)
        return;
    switch (levelClass()) {
        case 16:
            _allScores->TAKE_ACHIVKA(8);
            break;
        case 14:
            _allScores->TAKE_ACHIVKA(9);
            break;
        case 10:
            _allScores->TAKE_ACHIVKA(10);
            break;
        case 6:
            _allScores->TAKE_ACHIVKA(11);
            break;
        case 1:
            _allScores->TAKE_ACHIVKA(12);
            break;
        default:
            break;
    }
}

void game77::startHint(Event&) {
    SOHRANENIE();
    if (_LEVEL)
        _LEVEL->START_HINT();
}

// On the way from a level to the menu: after slot 20 was played the select shows slot 1's
// page. The extra-level button raises CURRENT_LEVEL to 20 before slot 20 is played: a menu
// asked for in that closing fade shows the page of slot 19, the one just played.
void game77::leaveTheExtraLevel() const {
    if (playedSlot_ > P::LOSS_SLOTS && P::CURRENT_LEVEL > P::LOSS_SLOTS)
        P::CURRENT_LEVEL = 1;
}

void game77::gotoMenu(Event&) {
    leaveTheExtraLevel();
    P::GOTOMAIN = true;
    if (_LEVEL) {
        _LEVEL->removeEventListener(AllEvents::WIN, this, &game77::winLevel);
        _LEVEL->removeEventListener(AllEvents::LOOSE, this, &game77::looseLevel);
    }
    _gameMenu->removeEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    _gameMenu->removeEventListener(AllEvents::START_HINT, this, &game77::startHint);
    PEREHOD();
}

void game77::looseLevel(Event&) {
    if (_allScores && AllReklama::STATUS_FOR_ALL_LIBRARIES)
        _allScores->ACH_LOOSER();
    AllReklama::LEVEL_FAILED(slotText());
    startPromez(false);
    SOHRANENIE();
}

void game77::winLevel(Event&) {
    AllReklama::LEVEL_COMPLETE(slotText());
    startPromez(true);
    if (_allScores && AllReklama::STATUS_FOR_ALL_LIBRARIES)
        _allScores->ACH_LEVEL_COMPLETE();
    if (P::OPENED_LEVELS < P::CURRENT_LEVEL + 1 && P::CURRENT_LEVEL < P::LOSS_SLOTS)
        P::OPENED_LEVELS = P::CURRENT_LEVEL + 1;
    P::LOST10Times = 0;
    SOHRANENIE();
}

void game77::startPromez(bool win) {
    DEL_LEVEL_LISTENERS();
    _gameMenu->removeEventListener(AllEvents::START_HINT, this, &game77::startHint);
    _gameMenu->SMENA_KADRA(6 + P::RAZRESHENIE_EKRANA);
    stopClock();
    run_ = Run::Result;
    if (win) {
        P::CALCULATE_LEVEL_SCORE();
        P::CHANGE_SUM_AFTER_LEVEL();
        const bool scores = _allScores && AllReklama::STATUS_FOR_ALL_LIBRARIES;
        if (P::SUM_SCORES >= P::SUPER_SCORE) {
            if (scores)
                _allScores->TAKE_ACHIVKA(6);
            AllReklama::OTHER_EVENTS("BestScoreUnlock");
        }
        if (P::HI_SCORES[19] > 0 && P::HI_SCORES[18] > 0) {
            AllReklama::OTHER_EVENTS("AllLevelsCompleted");
            if (scores)
                _allScores->TAKE_ACHIVKA(7);
        }
    }
    P::ZVUK_KLIKA = false;
    if (!_promezMenu)
        _promezMenu = std::make_shared<screens::PromezMenu>(_camera2, win);
    else
        _promezMenu->vosstanovleniePROMEZ(win);
    if (win)
        _promezMenu->LEVEL_SCORE();
    ADD_PROMEZ_LISTENERS();
}

void game77::ADD_PROMEZ_LISTENERS() {
    P::ZVUK_KLIKA = true;
    auto& between = *_promezMenu;
    between.addEventListener(AllEvents::NEXT_LEVEL, this, &game77::nextInProm);
    between.addEventListener(AllEvents::RESTART_LEVEL, this, &game77::restInProm);
    between.addEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    between.addEventListener(AllEvents::SUBMIT_SCORE, this, &game77::submitScore);
    between.addEventListener(AllEvents::GOTOCOMICS, this, &game77::gotoUniverse);
}

void game77::nextInProm(Event&) {
    if (P::CURRENT_LEVEL < P::SLOTS)
        P::CURRENT_LEVEL += 1;
    PEREHOD();
}

void game77::restInProm(Event&) {
    PEREHOD();
}

void game77::PEREHOD() {
    P::ANDROID_BACK = SWALLOWED;
    run_ = Run::Closing;
    _gameMenu->ZATEM_IN_PROMEZ();
    _gameMenu->removeEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    DEL_PROMEZ_LISTENERS();
    _gameMenu->addEventListener(AllEvents::RESTART_LEVEL, this, &game77::restartingAll);
}

void game77::restartingAll(Event&) {
    OCHISTKA();
    if (!P::GOTOMAIN && START_LEVEL())
        return;
    // The menu after "GoTomenu"; also when the next slot's level is not in this build.
    // The in-level menu's button may have asked for it during the closing fade, when
    // "GoTomenu" is no longer heard, so the extra level's step is taken here too.
    if (P::GOTOMAIN)
        leaveTheExtraLevel();
    P::GOTOMAIN = false;
    Menu();
}

void game77::OCHISTKA() {
    DEL_PROMEZ_LISTENERS();
    if (betweenScreenUp())
        _promezMenu->destroy();
    _gameMenu->removeEventListener(AllEvents::RESTART_LEVEL, this, &game77::restartingAll);
    _gameMenu->removeEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    _gameMenu->removeEventListener(AllEvents::START_HINT, this, &game77::startHint);
    _gameMenu->destroy();
    stopClock();
    DEL_LEVEL_LISTENERS();
    if (_LEVEL)
        _LEVEL->destroy();
    _LEVEL.reset();
    run_ = Run::None;
}

void game77::DEL_PROMEZ_LISTENERS() {
    if (!betweenScreenUp())
        return;
    auto& between = *_promezMenu;
    between.removeEventListener(AllEvents::NEXT_LEVEL, this, &game77::nextInProm);
    between.removeEventListener(AllEvents::RESTART_LEVEL, this, &game77::restInProm);
    between.removeEventListener(AllEvents::GO_TO_MENU, this, &game77::gotoMenu);
    between.removeEventListener(AllEvents::SUBMIT_SCORE, this, &game77::submitScore);
    between.removeEventListener(AllEvents::GOTOCOMICS, this, &game77::gotoUniverse);
}

void game77::DEL_LEVEL_LISTENERS() {
    if (!_LEVEL)
        return;
    _LEVEL->removeEventListener(AllEvents::WIN, this, &game77::winLevel);
    _LEVEL->removeEventListener(AllEvents::LOOSE, this, &game77::looseLevel);
    _LEVEL->removeEventListener(AllEvents::ACH_IN_LEVEL, this, &game77::takeAchInLevel);
}

void game77::stopClock() {
    removeEventListener(ENTER_FRAME, this, &game77::renderTime);
    _camera->removeEventListener(PRESS, this, &game77::clickerCount);
}

bool game77::betweenScreenUp() const {
    return _promezMenu && _promezMenu->VIS();
}

// --- confirm dialog ------------------------------------------------------------------------

engine::MovieClip& game77::dialogButton(const char* name) const {
    return *NAGA->child<engine::MovieClip>(std::string("between_fly.") + name);
}

void game77::ClearData(Event&) {
    OBNULENIE_SCREEN(DIALOG_QUESTION_FRAME);
}

void game77::OBNULENIE_SCREEN(int frame) {
    if (NAGA)
        return;
    NAGA = engine::Library::require().create("nag_screen");
    _camera3->addChild(NAGA);
    nagaAnswered_ = false;
    NAGA->gotoAndPlay(DIALOG_OPEN_FRAME);
    NAGA->child<engine::MovieClip>("between_fly")->gotoAndStop(frame);
    dialogButton("but_yes2").addEventListener(PRESS, this, &game77::clickYES);
    dialogButton("but_no").addEventListener(PRESS, this, &game77::clickNO);
    Zvuki::PLAY_PROMO(1);
    P::ANDROID_BACK = DIALOG_STATE;
}

void game77::removeDialogButtons() {
    dialogButton("but_yes2").removeEventListener(PRESS, this, &game77::clickYES);
    dialogButton("but_no").removeEventListener(PRESS, this, &game77::clickNO);
    nagaAnswered_ = true;
}

void game77::clickNO(MouseEvent&) {
    removeDialogButtons();
    NAGA->gotoAndPlay(DIALOG_CLOSE_FRAME);
    P::ANDROID_BACK = SWALLOWED;
    naga_int = 0;
    Zvuki::PLAY_PROMO(1);
    addEventListener(ENTER_FRAME, this, &game77::renderNagaEnd);
    P::goTOOOO(dialogButton("but_no"), 2);
}

void game77::clickYES(MouseEvent&) {
    P::OPENED_LEVELS = 1;
    P::RESET_HI_SCORES();
    SOHRANENIE();
    removeDialogButtons();
    P::ANDROID_BACK = SWALLOWED;
    if (_MainMenu)
        _MainMenu->REAL_CLEAR_DATA(1);
    naga_int = 0;
    Zvuki::PLAY_PROMO(1);
    addEventListener(ENTER_FRAME, this, &game77::renderNagaEnd);
    P::goTOOOO(dialogButton("but_yes2"), 2);
}

void game77::renderNagaEnd(Event&) {
    naga_int += 1;
    if (naga_int == DIALOG_CLOSE_FRAMES)
        DEL_NAGA();
}

void game77::DEL_NAGA() {
    if (NAGA && NAGA->parent() == _camera3.get())
        _camera3->removeChild(NAGA);
    NAGA.reset();
    removeEventListener(ENTER_FRAME, this, &game77::renderNagaEnd);
    P::ANDROID_BACK = shownScreenBackState();
}

// --- series overlay --------------------------------------------------------------------------

void game77::gotoUniverse(Event&) {
    if (!_kmrUniverse)
        START_UNIVERSE();
}

void game77::START_UNIVERSE() {
    _kmrUniverse = std::make_shared<screens::KMR_Universe>(_camera3);
    screensBeneathHear(false);
    _kmrUniverse->addEventListener(AllEvents::SMENA_GRAFIKI, this, &game77::endUniverse);
    P::ANDROID_BACK += OVERLAY_OFFSET;
}

void game77::endUniverse(Event&) {
    if (!_kmrUniverse)
        return;
    // Kept until this returns: the overlay may be the dispatcher of this event.
    auto overlay = std::move(_kmrUniverse);
    overlay->removeEventListener(AllEvents::SMENA_GRAFIKI, this, &game77::endUniverse);
    overlay->DESTROY();
    screensBeneathHear(true);
    P::ANDROID_BACK = shownScreenBackState();
}

// The overlay is hidden under its covers while it opens and closes, and the covers let
// presses through: the layers beneath are made deaf for its whole life instead.
void game77::screensBeneathHear(bool hear) {
    for (auto* beneath : {_camera.get(), _camera2.get()}) {
        beneath->setMouseEnabled(hear);
        beneath->setMouseChildren(hear);
    }
}

// The state follows the screen actually shown, not the one the dialog or the
// overlay was opened over: that one may have gone meanwhile.
std::int32_t game77::shownScreenBackState() const {
    if (NAGA && !nagaAnswered_)
        return DIALOG_STATE;
    if (run_ == Run::Playing || run_ == Run::Result)
        return LEVEL_STATE;
    if (run_ == Run::Closing || !_MainMenu)
        return SWALLOWED;
    if (_MainMenu->IS_SELECT_MENU())
        // During a fade of the select its buttons are off; the fade's end sets the state.
        return _MainMenu->fadeCover() ? SWALLOWED : SELECT_STATE;
    if (_MainMenu->titleClip())
        return _MainMenu->creditsOpen() ? CREDITS_STATE : MAIN_MENU_STATE;
    return SWALLOWED;
}

// --- score requests ------------------------------------------------------------------------

void game77::submitScore(Event&) {
    if (!_allScores || !AllReklama::STATUS_FOR_ALL_LIBRARIES)
        return;
    ADD_ALLSCORES_LISTENERS();
    _allScores->START_SUBMIT();
}

void game77::ShowAchiev(Event&) {
    if (!_allScores || !AllReklama::STATUS_FOR_ALL_LIBRARIES)
        return;
    ADD_ALLSCORES_LISTENERS();
    _allScores->START_POKAZ_ACH();
}

void game77::ADD_ALLSCORES_LISTENERS() {
    _allScores->addEventListener(AllEvents::START_FAIL_ANIMATION, this, &game77::FAIL_ANIMATION);
    _allScores->addEventListener(AllEvents::START_SUCCESS_ANIMATION, this,
                                 &game77::SUCCESS_ANIMATION);
}

void game77::REMOVE_ALLSOCRES_LISTENERS() {
    _allScores->removeEventListener(AllEvents::START_FAIL_ANIMATION, this, &game77::FAIL_ANIMATION);
    _allScores->removeEventListener(AllEvents::START_SUCCESS_ANIMATION, this,
                                    &game77::SUCCESS_ANIMATION);
}

void game77::SUCCESS_ANIMATION(Event&) {
    if (betweenScreenUp()) {
        _promezMenu->SUBMIT_SUCCESS();
        REMOVE_ALLSOCRES_LISTENERS();
    } else if (_main_BOO_for_submit) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores->IS_SUBMIT == screens::ALLScores::SHOW_ACHIEVEMENTS)
            _MainMenu->CHANGE_ACH_CAN();
    }
}

void game77::FAIL_ANIMATION(Event&) {
    if (betweenScreenUp()) {
        _promezMenu->SUBMIT_ERROR();
        REMOVE_ALLSOCRES_LISTENERS();
    } else if (_main_BOO_for_submit && _MainMenu->IS_SELECT_MENU()) {
        REMOVE_ALLSOCRES_LISTENERS();
        if (_allScores->IS_SUBMIT == screens::ALLScores::SHOW_ACHIEVEMENTS)
            _MainMenu->CHANGE_ACH_CAN();
    }
}

void game77::SAVING(Event&) {
    SOHRANENIE();
}

// --- back key ---------------------------------------------------------------------------------

void game77::keydown(engine::KeyboardEvent& e) {
    if (e.keyCode() != engine::Keyboard::BACK)
        return;
    holdOverlayBackState();
    if (P::ANDROID_BACK == MAIN_MENU_STATE)
        return;
    e.preventDefault();
    e.stopImmediatePropagation();
    backAction();
}

// A screen beneath the overlay sets its own state when one of its fades ends (the select
// opened under it, say); while the overlay is up the key stays the overlay's, over the screen
// now settled beneath it. The overlay's own closing, like a fade beneath, keeps it swallowed.
void game77::holdOverlayBackState() {
    if (_kmrUniverse && P::ANDROID_BACK != SWALLOWED)
        P::ANDROID_BACK = shownScreenBackState() + OVERLAY_OFFSET;
}

// Each action runs only while its screen is the one up and uncovered; a state that
// outlived its screen swallows the key.
void game77::backAction() {
    const std::int32_t state = P::ANDROID_BACK;
    const bool covered = NAGA || _kmrUniverse;
    MouseEvent press(PRESS, {0, 0}, {0, 0});
    if (state > OVERLAY_OFFSET) {
        if (_kmrUniverse) {
            AllEvents close(AllEvents::SMENA_GRAFIKI);
            endUniverse(close);
        }
        return;
    }
    switch (state) {
        case SELECT_STATE:
            if (!covered && _main_BOO_for_submit && _MainMenu->IS_SELECT_MENU())
                _MainMenu->clickRetMain(press);
            break;
        case LANG_PANEL_STATE:
            if (!covered && _main_BOO_for_submit)
                _MainMenu->clickEndLang(press);
            break;
        case CREDITS_STATE:
            if (!covered && _main_BOO_for_submit)
                _MainMenu->clickCredits(press);
            break;
        case DIALOG_STATE:
            if (NAGA && !nagaAnswered_)
                clickNO(press);
            break;
        case LEVEL_STATE:
            if (!covered && (run_ == Run::Playing || run_ == Run::Result)) {
                AllEvents toMenu(AllEvents::GO_TO_MENU);
                gotoMenu(toMenu);
                Zvuki::PLAY_PROMO(1);
            }
            break;
        default:
            break;
    }
}

}  // namespace game
