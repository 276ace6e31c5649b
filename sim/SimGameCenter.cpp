/*
 * Plays a device's Game Center: calls on its one client are written down, and requests are
 * answered by events as configured. A request goes from Client through record() to answer(), which
 * either calls send() at once or posts to the event loop, from where deliver() leads back to
 * send(). The game may keep the client longer than the device lives, so the device's destructor
 * detaches it and the client's operations test device_ before they use it.
 */
#include "sim/SimGameCenter.h"

#include <algorithm>
#include <cstdio>

#include "engine/EventLoop.h"

namespace sim {

using engine::GameCenterEvent;

// The client object handed to the game. It forwards to its device while the
// device lives; after that it records nothing and answers nothing.
class SimGameCenter::Client : public engine::GameCenterClient {
public:
    explicit Client(SimGameCenter* device) : device_(device) {}
    void detach() { device_ = nullptr; }
    // A posted answer arrives: only a device that still lives sends it.
    void deliver(const std::string& type) {
        if (device_ != nullptr)
            device_->send(type);
    }

    bool isAvailable() override {
        if (device_ == nullptr)
            return false;
        device_->record("isAvailable()");
        return device_->config_.available;
    }
    void setShowAchievementBanners(bool show) override {
        if (device_ == nullptr)
            return;
        device_->record(std::string("setShowAchievementBanners(") + flag(show) + ")");
    }
    void authenticateLocalPlayer(bool f) override {
        if (device_ == nullptr)
            return;
        // Recorded before it is answered: with answerWithinCall set, listeners run inside
        // answer(), and the calls they make in turn have to come later in the record.
        device_->record(std::string("authenticateLocalPlayer(") + flag(f) + ")");
        device_->answer(device_->config_.authenticate, GameCenterEvent::AUTH_SUCCEEDED,
                        GameCenterEvent::AUTH_FAILED);
    }
    bool isLocalPlayerAuthenticated() override {
        if (device_ == nullptr)
            return false;
        device_->record("isLocalPlayerAuthenticated()");
        return device_->config_.authenticated;
    }
    void showDeferredSignIn() override {
        if (device_ == nullptr)
            return;
        device_->record("showDeferredSignIn()");
        device_->answer(device_->config_.deferredSignIn, GameCenterEvent::AUTH_SUCCEEDED,
                        GameCenterEvent::AUTH_FAILED);
    }
    void reportScore(const std::string& category, std::int32_t score) override {
        if (device_ == nullptr)
            return;
        device_->record("reportScore(" + category + ", " + std::to_string(score) + ")");
        device_->answer(device_->config_.reportScore, GameCenterEvent::SCORE_REPORT_SUCCEEDED,
                        GameCenterEvent::SCORE_REPORT_FAILED);
    }
    void loadScores(const std::string& category) override {
        if (device_ == nullptr)
            return;
        device_->record("loadScores(" + category + ")");
        device_->answer(device_->config_.loadScores, GameCenterEvent::SCORES_LOADED,
                        GameCenterEvent::SCORES_FAILED);
    }
    void showLeaderboard(const std::string& category) override {
        if (device_ == nullptr)
            return;
        device_->record("showLeaderboard(" + category + ")");
    }
    void reportAchievement(const std::string& achievementId, double percent) override {
        if (device_ == nullptr)
            return;
        char pct[32];
        // %g keeps six significant digits and drops trailing zeros, so 50.0 is recorded as 50 and
        // 33.3333333 as 33.3333.
        std::snprintf(pct, sizeof pct, "%g", percent);
        device_->record("reportAchievement(" + achievementId + ", " + pct + ")");
    }
    void loadAchievements() override {
        if (device_ == nullptr)
            return;
        device_->record("loadAchievements()");
        device_->answer(device_->config_.loadAchievements, GameCenterEvent::ACHIEVEMENTS_LOADED,
                        GameCenterEvent::ACHIEVEMENTS_FAILED);
    }
    void showAchievements() override {
        if (device_ == nullptr)
            return;
        device_->record("showAchievements()");
    }

private:
    static const char* flag(bool b) { return b ? "true" : "false"; }
    SimGameCenter* device_;
};

SimGameCenter::SimGameCenter() : SimGameCenter(Config{}) {}

// calls_ is initialised from config_.keepRecords, so config_ has to stay declared before it in the
// class.
SimGameCenter::SimGameCenter(Config config) : config_(config) {}

SimGameCenter::~SimGameCenter() {
    if (client_)
        client_->detach();
}

std::shared_ptr<engine::GameCenterClient> SimGameCenter::client() {
    record("create()");
    if (!client_)
        client_ = std::make_shared<Client>(this);
    return client_;
}

std::size_t SimGameCenter::countCalls(std::string_view name) const {
    const auto& calls = calls_.entries();
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
        // The name has to be followed by the opening bracket, so "showAchievement" does not count
        // "showAchievements()". The size test comes first and keeps that index inside the string.
        return c.size() > name.size() && c.compare(0, name.size(), name) == 0 &&
               c[name.size()] == '(';
    }));
}

void SimGameCenter::send(const std::string& type) {
    if (!client_)
        client_ = std::make_shared<Client>(this);
    // Set before the dispatch, so that a listener asking isLocalPlayerAuthenticated() already gets
    // true. A failed sign-in leaves the state as it was.
    if (type == GameCenterEvent::AUTH_SUCCEEDED)
        config_.authenticated = true;
    client_->dispatchEvent(GameCenterEvent(type));
}

void SimGameCenter::answer(Answer how, const char* success, const char* failure) {
    if (how == Answer::None)
        return;
    const char* type = how == Answer::Succeed ? success : failure;
    if (config_.answerWithinCall) {
        send(type);
        return;
    }
    // Later, on the loop; nothing happens if the device is gone by then.
    std::weak_ptr<Client> weak = client_;
    // The lambda keeps only a pointer to the type's text, so success and failure have to outlive
    // the tick. lock() fails once device and game have both let go of the client; if only the
    // device is gone, the client is detached and deliver() sends nothing.
    engine::EventLoop::require().post([weak, type] {
        if (auto client = weak.lock())
            client->deliver(type);
    });
}

}  // namespace sim
