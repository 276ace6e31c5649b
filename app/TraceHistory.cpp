#include "app/TraceHistory.h"

#include <algorithm>

namespace app {

void TraceHistory::record(std::string_view line) {
    if (auto it = index_.find(line); it != index_.end()) {
        // Written again: it becomes the newest, the last to be let go.
        recent_.splice(recent_.begin(), recent_, it->second);
        return;
    }
    recent_.emplace_front(line);
    index_.emplace(recent_.front(), recent_.begin());
    used_ += charge(recent_.front());
    // The new line stays even alone over the budget: it is the one a check
    // waiting for it needs.
    while (used_ > budget_ && recent_.size() > 1) {
        const std::string& oldest = recent_.back();
        used_ -= charge(oldest);
        index_.erase(oldest);
        recent_.pop_back();
        ++letGo_;
    }
}

std::optional<bool> TraceHistory::anyContains(std::string_view text) const {
    const bool found = std::any_of(recent_.begin(), recent_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
    if (found)
        return true;
    if (letGo_ == 0)
        return false;
    return std::nullopt;
}

}  // namespace app
