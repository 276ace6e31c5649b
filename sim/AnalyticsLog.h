#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace sim {

// What the simulated SDK received through its analytics function: one entry per
// tracked event, in arrival order, for tests and the runner's transcript.
class AnalyticsLog {
public:
    struct Entry {
        std::string eventName;
        // The parameters exactly as sent, and decoded (null when the text is
        // "null" or not JSON).
        std::string paramsText;
        engine::json::Value params;
        // "eventName paramsText", the transcript form.
        std::string line() const;
    };

    void record(std::string eventName, std::string paramsText);
    const std::vector<Entry>& entries() const { return entries_; }
    // The entries of one event name, in arrival order.
    std::vector<Entry> named(std::string_view eventName) const;
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace sim
