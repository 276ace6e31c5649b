#include "engine/DeferredRelease.h"

#include <vector>

namespace engine::detail {

namespace {

struct Handed {
    void* object;
    void (*drop)(void*);
};

// Never destroyed: objects may still be destroyed while statics are torn down.
std::vector<Handed>& handed() {
    static auto* list = new std::vector<Handed>;
    return *list;
}

}  // namespace

void DeferredRelease::hand(void* object, Drop drop) noexcept {
    try {
        handed().push_back({object, drop});
        ++pending_;
    } catch (...) {
        // Out of memory: kept for good rather than freed under a running walk.
    }
}

void DeferredRelease::flush() noexcept {
    // Counted as a walk while it frees: a destructor run here that dispatches or
    // hands more over adds to this list, which this loop goes on to free.
    depth_ = 1;
    auto& list = handed();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Handed h = list[i];
        h.drop(h.object);
    }
    list.clear();
    pending_ = 0;
    depth_ = 0;
}

}  // namespace engine::detail
