#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/NativeExtension.h"
#include "sim/AnalyticsLog.h"
#include "sim/AnswerTable.h"
#include "sim/PictureService.h"

namespace sim {

// The simulated SDK's answers to the façade's service calls: privacy value, ids,
// ads, remote configuration, localization, identity and login, game states,
// pictures and analytics. The SDK's native side hands it every call it does not
// answer itself.
class SdkCallAnswers {
public:
    // Queues a status event on the SDK's context (never delivered inside the call).
    using Post = std::function<void(const std::string& code, std::optional<std::string> level)>;

    // The answer of a call that this part serves, or nullopt for another name.
    std::optional<engine::NativeValue> answer(const std::string& name,
                                              const engine::NativeArgs& args, const Post& post);

    AnalyticsLog& analytics() { return analytics_; }
    const AnalyticsLog& analytics() const { return analytics_; }
    PictureService& pictures() { return pictures_; }
    bool loggedIn() const { return loggedIn_; }

private:
    using Table = AnswerTable<SdkCallAnswers, const Post&>;
    static const Table& table();
    engine::NativeValue firebaseValue(const std::optional<std::string>& key) const;

    AnalyticsLog analytics_;
    PictureService pictures_;
    std::optional<std::int32_t> privValue_;
    std::optional<std::string> userProvider_;
    std::optional<std::string> privateGameState_;
    std::optional<std::string> publicGameState_;
    engine::json::Value firebaseDefaults_;
    bool loggedIn_ = false;
};

}  // namespace sim
