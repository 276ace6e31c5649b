/*
 * Carries out leaderboard and achievement requests on one of two services, with the branch chosen
 * by the flag given to START_SCORES, which must run first because it also makes the service
 * objects. A request stores its action in IS_SUBMIT and goes to startRequest, which attaches the
 * answer handlers and then either signs the player in or acts at once. From there the service's
 * events drive the flow: a sign-in leads to the pending action, its success leads to loading and
 * showing, and a closing answer takes the handlers off and reports through sendAnswer. The
 * achievement methods stand apart and report nothing.
 */
#include "game/screens/ALLScores.h"

#include <array>
#include <stdexcept>

#include "engine/EventLoop.h"
#include "engine/GameCenterEvent.h"
#include "game/AllEvents.h"
#include "game/All_Constants.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboardCollection.h"
#include "sdk/nativeextensions/gpg/GPGTimeSpan.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"

namespace game::screens {

using engine::Event;
using engine::GameCenterClient;
using engine::GameCenterEvent;
using nativeextensions::gpg::GPGLeaderboardCollection;
using nativeextensions::gpg::GPGTimeSpan;
using nativeextensions::gpg::events::GoogleGamesEvent;

namespace {
// Bounds the index that TAKE_ACHIVKA uses in both achievement tables, so valid numbers run from 0
// to 12.
constexpr std::int32_t kAchievements = 13;
}

ALLScores::ALLScores() = default;

ALLScores::~ALLScores() {
    // The services outlive this object; leave none of its handlers behind.
    if (auto games = wrapper()) {
        removeAndroidRequestSet(*games);
        games->removeEventListener(GoogleGamesEvent::SIGNED_OUT, this, &ALLScores::gpgSignedOut);
    }
    // This also covers the AUTH_SUCCEEDED handler from START_SCORES, since the same type and
    // method are in the iOS set, and it ends a running wait on mv.
    removeIosRequestSet();
}

// The instance is looked up anew for each use and not stored, because games() throws when there is
// none. A caller has to handle null even in the middle of a request.
std::shared_ptr<ALLScores::Wrapper> ALLScores::wrapper() {
    if (!Wrapper::isSupported())
        return nullptr;
    try {
        return Wrapper::games();
    } catch (const std::logic_error&) {
        return nullptr;  // supported, but never made (or disposed)
    }
}

void ALLScores::sendAnswer(const char* type) {
    dispatchEvent(AllEvents(type));
}

// A Game Center that is unsupported or unavailable gets no handler and no login here; startRequest
// later finds it not ready and answers START_FAIL_ANIMATION.
void ALLScores::START_SCORES(bool ios) {
    mv = engine::MovieClip::create();  // never shown: only its frames count
    IOS_BOO = ios;
    if (ios) {
        if (!GameCenterClient::isSupported())
            return;
        gameCenter_ = GameCenterClient::create();
        if (gameCenter_ && gameCenter_->isAvailable()) {
            gameCenter_->setShowAchievementBanners(true);
            // The handler goes on before the login is asked for, as the answer may come at once.
            // MOZNO_POKAZYVAT is still false after construction, so this first success only
            // records the sign-in and carries out no action.
            gameCenter_->addEventListener(GameCenterEvent::AUTH_SUCCEEDED, this,
                                          &ALLScores::gcSignInSucceeded);
            gameCenter_->authenticateLocalPlayer(true);
        }
    } else if (Wrapper::isSupported()) {
        try {
            Wrapper::create(false, false, nullptr);
        } catch (const std::exception& e) {
            // No play-games extension on this device: the run goes on without
            // the service, and every request answers "StartFailAnimation".
            engine::trace(std::string("Error: ") + e.what());
        }
    }
}

// --- request sets ------------------------------------------------------------

void ALLScores::addSignInHandlers(Wrapper& games) {
    // Both pairs are also in androidSet, so removeAndroidRequestSet takes these two off again.
    games.addEventListener(GoogleGamesEvent::SIGN_IN_FAILED, this, &ALLScores::gpgSignInFailed);
    games.addEventListener(GoogleGamesEvent::SIGN_IN_SUCCEEDED, this,
                           &ALLScores::gpgSignInSucceeded);
}

void ALLScores::addSignedOutHandler(Wrapper& games) {
    // _S_Out keeps the handler from being added a second time, since it stays on between requests.
    // gpgSignedOut clears the flag when it removes the handler.
    if (_S_Out)
        return;
    games.addEventListener(GoogleGamesEvent::SIGNED_OUT, this, &ALLScores::gpgSignedOut);
    _S_Out = true;
}

// The eight answers of one request, on each service.
const std::array<ALLScores::Handler, 8>& ALLScores::androidSet() {
    static const std::array<Handler, 8> set = {{
        {GoogleGamesEvent::LOAD_SCORES_SUCCEEDED, &ALLScores::gpgScoresLoaded},
        {GoogleGamesEvent::LOAD_SCORES_FAILED, &ALLScores::gpgRequestFailed},
        {GoogleGamesEvent::SIGN_IN_FAILED, &ALLScores::gpgSignInFailed},
        {GoogleGamesEvent::SIGN_IN_SUCCEEDED, &ALLScores::gpgSignInSucceeded},
        {GoogleGamesEvent::SUBMIT_SCORE_FAILED, &ALLScores::gpgRequestFailed},
        {GoogleGamesEvent::SUBMIT_SCORE_SUCCEEDED, &ALLScores::gpgSubmitSucceeded},
        {GoogleGamesEvent::LOAD_ACHIEVEMENTS_SUCCEEDED, &ALLScores::gpgAchievementsLoaded},
        {GoogleGamesEvent::LOAD_ACHIEVEMENTS_FAILED, &ALLScores::gpgRequestFailed},
    }};
    return set;
}

// A failed sign-in shares gcRequestFailed with the other failures here and leaves MOZNO_RECORDS as
// it was. On Android it has its own method, which also clears that flag and closes a pregame
// login.
const std::array<ALLScores::Handler, 8>& ALLScores::iosSet() {
    static const std::array<Handler, 8> set = {{
        {GameCenterEvent::AUTH_FAILED, &ALLScores::gcRequestFailed},
        {GameCenterEvent::SCORE_REPORT_FAILED, &ALLScores::gcRequestFailed},
        {GameCenterEvent::SCORES_LOADED, &ALLScores::gcScoresLoaded},
        {GameCenterEvent::SCORES_FAILED, &ALLScores::gcRequestFailed},
        {GameCenterEvent::AUTH_SUCCEEDED, &ALLScores::gcSignInSucceeded},
        {GameCenterEvent::SCORE_REPORT_SUCCEEDED, &ALLScores::gcScoreReported},
        {GameCenterEvent::ACHIEVEMENTS_LOADED, &ALLScores::gcAchievementsLoaded},
        {GameCenterEvent::ACHIEVEMENTS_FAILED, &ALLScores::gcRequestFailed},
    }};
    return set;
}

// Adding and removing walk the same table, so a pair added to androidSet is taken off again
// without a change elsewhere.
void ALLScores::addAndroidRequestSet(Wrapper& games) {
    for (const auto& h : androidSet())
        games.addEventListener(h.type, this, h.fn);
    addSignedOutHandler(games);
}

void ALLScores::removeAndroidRequestSet(Wrapper& games) {
    // The sign-out handler stays: a sign-out matters between requests too.
    for (const auto& h : androidSet())
        games.removeEventListener(h.type, this, h.fn);
}

void ALLScores::addIosRequestSet() {
    // gameCenter_ must not be null here; startRequest makes sure of that through gameCenterReady.
    for (const auto& h : iosSet())
        gameCenter_->addEventListener(h.type, this, h.fn);
}

void ALLScores::removeIosRequestSet() {
    if (gameCenter_) {
        for (const auto& h : iosSet())
            gameCenter_->removeEventListener(h.type, this, h.fn);
    }
    // A failure or the destructor can come while the wait of gcScoreReported is running. Without
    // this the count would go on and load scores for a closed request.
    if (mv)
        mv->removeEventListener(Event::ENTER_FRAME, this, &ALLScores::appleFrame);
}

bool ALLScores::gameCenterReady() const {
    return gameCenter_ != nullptr && GameCenterClient::isSupported() && gameCenter_->isAvailable();
}

// --- requests ----------------------------------------------------------------

void ALLScores::PREGAME_LOGIN() {
    if (MOZNO_RECORDS)
        return;
    // PREGAME_BOO has to be set before signIn, because the sign-in answers read it to choose
    // between ending the login and going on with a request.
    PREGAME_BOO = true;
    auto games = wrapper();
    if (!games)
        return;
    addSignInHandlers(*games);
    addSignedOutHandler(*games);
    games->signIn();
}

// The board names and the score are copied into members, as they are used later by the answers,
// when the statics may have moved on.
void ALLScores::START_SUBMIT() {
    G_HI = PhisicConstants::GOOGLE_HI;
    A_HI = PhisicConstants::APPLE_HI;
    points = PhisicConstants::SUM_SCORES;
    PREGAME_BOO = false;
    Zvuki::PLAY_PROMO(1);
    MOZNO_POKAZYVAT = true;
    // The action is set before startRequest, which may carry it out within the call and bring an
    // answer that makes the listener read IS_SUBMIT.
    IS_SUBMIT = SUBMIT;
    startRequest();
}

void ALLScores::START_POKAZ_ACH() {
    PREGAME_BOO = false;
    MOZNO_POKAZYVAT = true;
    Zvuki::PLAY_PROMO(1);
    IS_SUBMIT = SHOW_ACHIEVEMENTS;
    startRequest();
}

void ALLScores::startRequest() {
    if (!IOS_BOO) {
        // A desktop run reports Android but has no play-games service: that is a
        // device without a score service, and it answers like one.
        auto games = wrapper();
        if (!games) {
            sendAnswer(AllEvents::START_FAIL_ANIMATION);
            return;
        }
        // The handlers are attached before anything is asked of the service; an answer given
        // inside signIn or carryOutPending would otherwise be missed.
        addAndroidRequestSet(*games);
        if (!MOZNO_RECORDS) {
            games->signIn();
        } else {
            carryOutPending(*games);
        }
    } else if (gameCenterReady()) {
        addIosRequestSet();
        // Either sign of a missing login leads to the sign-in. The pending action is then sent by
        // gcSignInSucceeded and not from here.
        if (!gameCenter_->isLocalPlayerAuthenticated() || !MOZNO_RECORDS) {
            gameCenter_->showDeferredSignIn();
        } else {
            carryOutPendingIos();
        }
    } else {
        sendAnswer(AllEvents::START_FAIL_ANIMATION);
    }
}

// With IS_SUBMIT still at its initial 0 neither branch runs and nothing is sent.
void ALLScores::carryOutPending(Wrapper& games) {
    if (IS_SUBMIT == SUBMIT) {
        games.submitScore(G_HI, points, "");
    } else if (IS_SUBMIT == SHOW_ACHIEVEMENTS) {
        games.loadAchievements(false);
    }
}

void ALLScores::carryOutPendingIos() {
    if (IS_SUBMIT == SUBMIT) {
        gameCenter_->reportScore(A_HI, points);
    } else if (IS_SUBMIT == SHOW_ACHIEVEMENTS) {
        gameCenter_->loadAchievements();
    }
}

// --- play-games answers --------------------------------------------------------

void ALLScores::gpgSignInSucceeded(Event&) {
    PhisicConstants::GOOGLE_START_GAME_POKAZ = true;
    sendAnswer(AllEvents::SIGN_OUT_GOOGLE_STATS);
    auto games = wrapper();
    if (!games)
        return;
    // A pregame login ends here and takes its handlers off. In a request the set stays attached,
    // because the answers to the pending action are still to come.
    if (PREGAME_BOO) {
        MOZNO_RECORDS = true;
        removeAndroidRequestSet(*games);
        sendAnswer(AllEvents::BEZ_PROMEZ);
    } else if (MOZNO_POKAZYVAT) {
        carryOutPending(*games);
        MOZNO_RECORDS = true;
    }
}

void ALLScores::gpgSignInFailed(Event&) {
    MOZNO_RECORDS = false;
    if (auto games = wrapper())
        removeAndroidRequestSet(*games);
    // A failed pregame login ends with the same BEZ_PROMEZ as a successful one, while a failure
    // inside a request is reported as that request's failure.
    if (PREGAME_BOO) {
        PREGAME_BOO = false;
        PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
        sendAnswer(AllEvents::BEZ_PROMEZ);
    } else {
        sendAnswer(AllEvents::START_FAIL_ANIMATION);
    }
}

// The submit is only the first half: the request stays open with its handlers on until the scores
// of the same board have loaded or failed.
void ALLScores::gpgSubmitSucceeded(Event&) {
    if (auto games = wrapper())
        games->loadScores(G_HI, GPGTimeSpan::ALL_TIME, false, false,
                          GPGLeaderboardCollection::PUBLIC);
}

void ALLScores::gpgScoresLoaded(Event&) {
    auto games = wrapper();
    if (!games)
        return;
    // The set comes off before the answer is sent, so a listener that starts a new request at once
    // does not have its fresh handlers removed afterwards.
    removeAndroidRequestSet(*games);
    games->showLeaderboard(G_HI);
    sendAnswer(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::gpgAchievementsLoaded(Event&) {
    auto games = wrapper();
    if (!games)
        return;
    removeAndroidRequestSet(*games);
    games->showAchievements();
    sendAnswer(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::gpgRequestFailed(Event&) {
    if (auto games = wrapper())
        removeAndroidRequestSet(*games);
    sendAnswer(AllEvents::START_FAIL_ANIMATION);
}

// This can arrive during a request or between two. It drops the open request's handlers as well,
// and the next request signs in again because MOZNO_RECORDS is false.
void ALLScores::gpgSignedOut(Event&) {
    MOZNO_RECORDS = false;
    if (auto games = wrapper()) {
        games->removeEventListener(GoogleGamesEvent::SIGNED_OUT, this, &ALLScores::gpgSignedOut);
        removeAndroidRequestSet(*games);
    }
    // Cleared together with the removal above, so that addSignedOutHandler attaches the handler
    // again at the next login or request.
    _S_Out = false;
    PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
    sendAnswer(AllEvents::SIGN_OUT_GOOGLE_STATS);
}

// --- Game Center answers -------------------------------------------------------

void ALLScores::gcSignInSucceeded(Event&) {
    MOZNO_RECORDS = true;
    PhisicConstants::APPLE_SUB_ALLOW = true;
    // True from the first request on, so a login made for a request goes straight on to its
    // action.
    if (MOZNO_POKAZYVAT && gameCenter_)
        carryOutPendingIos();
}

void ALLScores::gcScoreReported(Event&) {
    // The count starts from 0 for each report, so a wait cut short earlier does not shorten this
    // one.
    _apple_time = 0;
    mv->addEventListener(Event::ENTER_FRAME, this, &ALLScores::appleFrame);
}

void ALLScores::appleFrame(Event&) {
    ++_apple_time;
    // With APPLE_WAIT_FRAMES at 150, frames 1 to 149 return here and the 150th removes the handler
    // and loads the scores once.
    if (_apple_time < APPLE_WAIT_FRAMES)
        return;
    mv->removeEventListener(Event::ENTER_FRAME, this, &ALLScores::appleFrame);
    if (gameCenter_)
        gameCenter_->loadScores(A_HI);
}

void ALLScores::gcScoresLoaded(Event&) {
    gameCenter_->showLeaderboard(A_HI);
    removeIosRequestSet();
    sendAnswer(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::gcAchievementsLoaded(Event&) {
    removeIosRequestSet();
    gameCenter_->showAchievements();
    sendAnswer(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::gcRequestFailed(Event&) {
    removeIosRequestSet();
    sendAnswer(AllEvents::START_FAIL_ANIMATION);
}

// --- achievements --------------------------------------------------------------

void ALLScores::TAKE_ACHIVKA(std::int32_t n) {
    engine::trace(std::to_string(n) + " vsiata");
    // An index outside the tables is dropped after the trace, before it can be used for a lookup.
    if (n < 0 || n >= kAchievements)
        return;
    const auto index = static_cast<std::size_t>(n);
    if (PhisicConstants::IS_IOS) {
        if (GameCenterClient::isSupported() && gameCenter_)
            gameCenter_->reportAchievement(All_Constants::ACH_STRING_IOS[index], 100);
    } else if (auto games = wrapper()) {
        games->unlockAchievement(All_Constants::ACH_STRING_AND[index]);
    }
}

void ALLScores::ACH_LEVEL_COMPLETE() {
    switch (PhisicConstants::CURRENT_LEVEL) {
        case 1:
            TAKE_ACHIVKA(0);
            break;
        case 8:
            TAKE_ACHIVKA(1);
            break;
        case 16:
            TAKE_ACHIVKA(2);
            break;
        case 19:
            TAKE_ACHIVKA(3);
            break;
        default:
            break;
    }
}

void ALLScores::ACH_LOOSER() {
    const std::int32_t slot = PhisicConstants::CURRENT_LEVEL;
    // Slot 20 (and no slot at all) has no loss mark.
    if (!PhisicConstants::LOOSE_EVERY_LEVEL && slot >= 1 && slot <= PhisicConstants::LOSS_SLOTS) {
        // Slots count from 1 and marks from 0, so a loss in slot 7 sets mark 6. A mark already set
        // skips the test, as nothing new can have been completed.
        auto& mark = PhisicConstants::LOOSE_LEVEL[static_cast<std::size_t>(slot - 1)];
        if (mark == 0) {
            mark = 1;
            PhisicConstants::TEST_LOOSE_EVERYTHING();
            if (PhisicConstants::LOOSE_EVERY_LEVEL)
                TAKE_ACHIVKA(5);
        }
    }
    ++PhisicConstants::LOST10Times;
    // The comparison is for equality, so the tenth loss unlocks it and the eleventh does not ask
    // again.
    if (PhisicConstants::LOST10Times == 10)
        TAKE_ACHIVKA(4);
}

}  // namespace game::screens
