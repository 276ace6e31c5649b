#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// What a simulated native side received, in order, for tests to read back. It
// is kept only while the owner's flag says so: a long run that reads nothing
// back turns it off, so that its memory does not grow with its length. Reading
// a record that is not kept throws std::logic_error, because an empty record
// read as "no such call" would let a check pass that was never answered.
template <typename T>
class KeptRecord {
public:
    // `keep` is the owner's setting, read at each entry; `owner` names the
    // owner in the error ("the play-games service").
    KeptRecord(const bool& keep, const char* owner) : keep_(keep), owner_(owner) {}
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;

    void push_back(T entry) {
        if (keep_)
            entries_.push_back(std::move(entry));
    }
    void clear() { entries_.clear(); }

    const std::vector<T>& entries() const {
        if (!keep_)
            throw std::logic_error(std::string(owner_) + " keeps no record of what it received");
        return entries_;
    }

private:
    const bool& keep_;
    const char* owner_;
    std::vector<T> entries_;
};

}  // namespace sim
