#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

// An answer of the Game Center client. The type says which request it answers;
// it carries nothing else.
class GameCenterEvent : public Event {
public:
    static constexpr const char* AUTH_SUCCEEDED = "AUTH_SUCCEEDED";
    static constexpr const char* AUTH_FAILED = "AUTH_FAILED";
    static constexpr const char* SCORE_REPORT_SUCCEEDED = "SCORE_REPORT_SUCCEEDED";
    static constexpr const char* SCORE_REPORT_FAILED = "SCORE_REPORT_FAILED";
    static constexpr const char* SCORES_LOADED = "SCORES_LOADED";
    static constexpr const char* SCORES_FAILED = "SCORES_FAILED";
    static constexpr const char* ACHIEVEMENTS_LOADED = "ACHIEVEMENTS_LOADED";
    static constexpr const char* ACHIEVEMENTS_FAILED = "ACHIEVEMENTS_FAILED";

    explicit GameCenterEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;
};

}  // namespace engine
