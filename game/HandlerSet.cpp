#include "game/HandlerSet.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void HandlerSet::requireShared(const engine::EventDispatcher& target) {
    if (target.weak_from_this().expired())
        throw std::invalid_argument("HandlerSet: the target is not owned by a shared_ptr");
}

void HandlerSet::remember(engine::EventDispatcher& target, std::string_view type,
                          const engine::ListenerKey& key) {
    // A record of a target that has gone may share its address with a new one.
    std::erase_if(records_, [](const Record& r) { return r.target.expired(); });
    for (const auto& r : records_)
        if (r.raw == &target && r.type == type && r.key == key)
            return;
    records_.push_back(Record{target.weak_from_this(), &target, std::string(type), key});
}

void HandlerSet::forget(const engine::EventDispatcher& target, std::string_view type,
                        const engine::ListenerKey& key) {
    std::erase_if(records_, [&](const Record& r) {
        return r.raw == &target && r.type == type && r.key == key;
    });
}

void HandlerSet::removeAll() {
    // Taken out first, so that the set is consistent whatever a removal touches.
    auto records = std::move(records_);
    records_.clear();
    // A target that is gone took its listeners with it.
    for (auto& r : records)
        if (auto target = r.target.lock())
            target->removeListener(r.type, r.key);
}

}  // namespace game
