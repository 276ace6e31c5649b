#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/CurrentInstance.h"
#include "engine/EventDispatcher.h"
#include "engine/GameCenterEvent.h"

namespace engine {

// The iOS Game Center client. The client is an event source: every request that
// has an answer is answered by a GameCenterEvent dispatched from the client,
// either later on the loop or during the call itself (a device may answer at
// once), so a caller adds its handlers before it asks.
//
//   request                         answers
//   authenticateLocalPlayer         AUTH_SUCCEEDED / AUTH_FAILED
//   showDeferredSignIn              AUTH_SUCCEEDED / AUTH_FAILED (or none, if closed)
//   reportScore                     SCORE_REPORT_SUCCEEDED / SCORE_REPORT_FAILED
//   loadScores                      SCORES_LOADED / SCORES_FAILED
//   loadAchievements                ACHIEVEMENTS_LOADED / ACHIEVEMENTS_FAILED
//
// The views (leaderboard, achievements, banners) and achievement reports have no
// answer.
//
// Which device this is: a GameCenterClient::Device (the simulator in a headless
// run) follows the current-instance pattern: constructing one makes it the current
// device, destroying it restores the newest one still alive.
// Without a device the client is not supported.
class GameCenterClient : public EventDispatcher {
public:
    class Device {
    public:
        Device();
        virtual ~Device();
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

        static Device* current();

        virtual bool supported() const = 0;
        // The one client of this device; later calls give the same object.
        virtual std::shared_ptr<GameCenterClient> client() = 0;

    private:
        CurrentInstance<Device> instance_{this};
    };

    // Whether this device has a Game Center client at all.
    static bool isSupported();
    // The device's client; null where it is not supported.
    static std::shared_ptr<GameCenterClient> create();

    // Whether Game Center itself can be used now (signed-out services, parental
    // limits and the like make it unavailable).
    virtual bool isAvailable() = 0;
    virtual void setShowAchievementBanners(bool show) = 0;
    // Starts signing in the local player; `flag` is passed on to the device.
    virtual void authenticateLocalPlayer(bool flag) = 0;
    virtual bool isLocalPlayerAuthenticated() = 0;
    // The system's sign-in screen, for a player who declined it earlier.
    virtual void showDeferredSignIn() = 0;
    virtual void reportScore(const std::string& category, std::int32_t score) = 0;
    virtual void loadScores(const std::string& category) = 0;
    virtual void showLeaderboard(const std::string& category) = 0;
    virtual void reportAchievement(const std::string& achievementId, double percent) = 0;
    virtual void loadAchievements() = 0;
    virtual void showAchievements() = 0;
};

}  // namespace engine
