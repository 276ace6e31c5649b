/*
 * Appends each tracked event to entries_ with its text and decoded parameters, and picks entries
 * out by name as copies.
 */
#include "sim/AnalyticsLog.h"

namespace sim {

std::string AnalyticsLog::Entry::line() const {
    return eventName + " " + paramsText;
}

void AnalyticsLog::record(std::string eventName, std::string paramsText) {
    Entry e;
    e.eventName = std::move(eventName);
    if (auto parsed = engine::json::tryParse(paramsText)) {
        e.params = *parsed;
    }
    // The text is moved only now, because tryParse above still had to read it.
    e.paramsText = std::move(paramsText);
    entries_.push_back(std::move(e));
}

std::vector<AnalyticsLog::Entry> AnalyticsLog::named(std::string_view eventName) const {
    std::vector<Entry> out;
    for (const auto& e : entries_) {
        if (e.eventName == eventName) {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace sim
