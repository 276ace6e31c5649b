#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk {

class Nuvolane;

// Turns one status event of the SDK's context into one typed event dispatched
// from the façade, after the façade's own step for its code.
class StatusDecoder {
public:
    using Factory = std::unique_ptr<engine::Event> (*)(const engine::json::Value& payload);
    using Step = void (Nuvolane::*)(const engine::json::Value& payload);

    // One code of SDKEvents: the event class it builds (none for a code that
    // dispatches nothing) and the step that runs first (may be none).
    struct Row {
        const char* code;
        Factory make;
        Step step;
    };

    // Every code, in SDKEvents order.
    static const std::vector<Row>& rows();
    // The row of a code, or null for a code outside the table.
    static const Row* find(const std::string& code);
    // The event a code's class builds from a payload (null when the code builds none).
    static std::unique_ptr<engine::Event> build(const std::string& code,
                                                const engine::json::Value& payload);

    // Log lines, step, build, dispatch. A step's or a listener's error passes to
    // the caller, which ends the handling of this status there.
    static void handle(Nuvolane& facade, const std::string& code,
                       const std::optional<std::string>& level);
};

}  // namespace nativeextensions::sdk
