#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace app {

// The distinct trace lines of a run, for checks that ask whether some line
// ever held a text. Its memory is bounded: it keeps the most recently written
// distinct lines within a byte budget and lets the oldest go. A line that is
// kept answers "yes" exactly; "no" is answered only while no line was ever let
// go, and otherwise the answer is unknown, never a guess.
class TraceHistory {
public:
    // Text bytes plus a fixed charge per line for the bookkeeping around it.
    static constexpr std::size_t DEFAULT_BUDGET = 4u << 20;
    static constexpr std::size_t LINE_CHARGE = 96;

    explicit TraceHistory(std::size_t budget = DEFAULT_BUDGET) : budget_(budget) {}
    TraceHistory(const TraceHistory&) = delete;
    TraceHistory& operator=(const TraceHistory&) = delete;

    void record(std::string_view line);
    // true: a kept line holds the text; false: no line ever written holds it;
    // nullopt: no kept line holds it, but lines were let go that might have.
    std::optional<bool> anyContains(std::string_view text) const;

    // Distinct lines kept now, and lines let go since the start.
    std::size_t kept() const { return recent_.size(); }
    std::size_t letGo() const { return letGo_; }
    std::size_t budget() const { return budget_; }

private:
    static std::size_t charge(const std::string& line) { return line.size() + LINE_CHARGE; }

    std::size_t budget_;
    std::size_t used_ = 0;
    std::size_t letGo_ = 0;
    // The newest first; the index points into it (list nodes never move).
    std::list<std::string> recent_;
    std::unordered_map<std::string_view, std::list<std::string>::iterator> index_;
};

}  // namespace app
