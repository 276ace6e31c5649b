#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EventDispatcher.h"
#include "engine/GameCenterClient.h"
#include "engine/MovieClip.h"

namespace nativeextensions::gpg {
class NuvolaneGPG;
}

namespace game::screens {

// The game's client of the two score services: the play-games wrapper on Android
// and the Game Center client on iOS. It signs the player in, submits the total
// score and shows the leaderboard, shows the achievements list and unlocks the
// thirteen achievements. It draws nothing; it answers game77 with AllEvents:
// "StartSuccessAnimation", "StartFailAnimation", "SignOutGoogleStats", "BezPromez".
//
// An answer can come during the request itself (a service that is signed in
// already, or no service at all), so a caller listens before it asks; this class
// does the same towards the services.
class ALLScores : public engine::EventDispatcher {
public:
    static constexpr std::int32_t SUBMIT = 1;
    static constexpr std::int32_t SHOW_ACHIEVEMENTS = 2;
    // Frames between a successful Game Center score report and loading the scores.
    static constexpr std::int32_t APPLE_WAIT_FRAMES = 150;

    ALLScores();
    ~ALLScores() override;

    // Once, right after construction; true on iOS.
    void START_SCORES(bool ios);
    // Android's sign-in before play on the first start; ends with "BezPromez".
    void PREGAME_LOGIN();
    // Submits PhisicConstants::SUM_SCORES, then shows the leaderboard.
    void START_SUBMIT();
    void START_POKAZ_ACH();
    // Unlocks achievement n (0 to 12) on this platform's service; no answer.
    void TAKE_ACHIVKA(std::int32_t n);
    // On every win: achievements 0 to 3 for slots 1, 8, 16 and 19.
    void ACH_LEVEL_COMPLETE();
    // On every loss: the loss marks and losses in a row (achievements 5 and 4).
    void ACH_LOOSER();

    // The pending action, SUBMIT or SHOW_ACHIEVEMENTS; game77 reads it when an
    // answer arrives.
    std::int32_t IS_SUBMIT = 0;

    // The player is signed in, as far as this client knows.
    bool moznoRecords() const { return MOZNO_RECORDS; }
    // The per-frame source of the Game Center wait; made by START_SCORES.
    engine::MovieClip* clip() const { return mv.get(); }

private:
    using Wrapper = nativeextensions::gpg::NuvolaneGPG;
    struct Handler {
        const char* type;
        void (ALLScores::*fn)(engine::Event&);
    };
    static const std::array<Handler, 8>& androidSet();
    static const std::array<Handler, 8>& iosSet();
    // The wrapper's instance where it is supported and made, else null.
    static std::shared_ptr<Wrapper> wrapper();

    void sendAnswer(const char* type);
    void addSignInHandlers(Wrapper& games);
    void addSignedOutHandler(Wrapper& games);
    void addAndroidRequestSet(Wrapper& games);
    void removeAndroidRequestSet(Wrapper& games);
    void addIosRequestSet();
    void removeIosRequestSet();
    bool gameCenterReady() const;
    // The platform branches shared by both requests, after the pending action is set.
    void startRequest();
    // The pending action, once the player is signed in.
    void carryOutPending(Wrapper& games);
    void carryOutPendingIos();

    // Play-games answers.
    void gpgSignInSucceeded(engine::Event&);
    void gpgSignInFailed(engine::Event&);
    void gpgSubmitSucceeded(engine::Event&);
    void gpgScoresLoaded(engine::Event&);
    void gpgAchievementsLoaded(engine::Event&);
    void gpgRequestFailed(engine::Event&);
    void gpgSignedOut(engine::Event&);

    // Game Center answers.
    void gcSignInSucceeded(engine::Event&);
    void gcScoreReported(engine::Event&);
    void gcScoresLoaded(engine::Event&);
    void gcAchievementsLoaded(engine::Event&);
    void gcRequestFailed(engine::Event&);
    void appleFrame(engine::Event&);

    bool IOS_BOO = false;
    bool MOZNO_RECORDS = false;
    bool MOZNO_POKAZYVAT = false;
    bool PREGAME_BOO = false;
    bool _S_Out = false;
    std::string G_HI;
    std::string A_HI;
    std::int32_t points = 0;
    std::int32_t _apple_time = 0;
    std::shared_ptr<engine::MovieClip> mv;
    std::shared_ptr<engine::GameCenterClient> gameCenter_;
};

}  // namespace game::screens
