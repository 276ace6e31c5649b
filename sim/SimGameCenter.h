#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameCenterClient.h"
#include "sim/KeptRecord.h"

namespace sim {

// A simulated iOS device's Game Center. While it lives it is the current
// device (engine::GameCenterClient::Device), so engine::GameCenterClient::create()
// hands out its one client. Tests and the runner configure what it answers and
// read back every call made on its client.
class SimGameCenter : public engine::GameCenterClient::Device {
public:
    enum class Answer { Succeed, Fail, None };

    struct Config {
        bool supported = true;
        bool available = true;
        // The local player's state; a successful sign-in sets it.
        bool authenticated = false;
        Answer authenticate = Answer::Succeed;
        Answer deferredSignIn = Answer::Succeed;
        Answer reportScore = Answer::Succeed;
        Answer loadScores = Answer::Succeed;
        Answer loadAchievements = Answer::Succeed;
        // Answer during the request call instead of on a later tick of the loop.
        bool answerWithinCall = false;
        // Every call is kept for calls() and countCalls(). A long run that
        // reads neither turns this off, so that its memory does not grow with
        // its length; reading them then throws std::logic_error.
        bool keepRecords = true;
    };

    SimGameCenter();
    explicit SimGameCenter(Config config);
    ~SimGameCenter() override;

    Config& config() { return config_; }
    const Config& config() const { return config_; }

    bool supported() const override { return config_.supported; }
    std::shared_ptr<engine::GameCenterClient> client() override;

    // Every call, in order, as "name(arg, ...)": "create()" for each hand-out of
    // the client, then the client's own operations, queries included.
    const std::vector<std::string>& calls() const { return calls_.entries(); }
    std::size_t countCalls(std::string_view name) const;
    void clearCalls() { calls_.clear(); }

    // Dispatches an event from the client now, as the device does unasked (a
    // player who signs in from the system's settings, say).
    void send(const std::string& type);

private:
    class Client;
    friend class Client;

    void record(std::string call) { calls_.push_back(std::move(call)); }
    // Answers a request as configured: now, on a later tick, or never.
    void answer(Answer how, const char* success, const char* failure);

    Config config_;
    KeptRecord<std::string> calls_{config_.keepRecords, "the Game Center device"};
    std::shared_ptr<Client> client_;
};

}  // namespace sim
