#include "engine/LocalStorage.h"

#include <stdexcept>

namespace engine {

namespace {
LocalStorage* g_current = nullptr;
}

LocalStorage::LocalStorage(std::shared_ptr<StorageBackend> backend)
    : previous_(g_current), backend_(std::move(backend)) {
    if (!backend_)
        throw std::invalid_argument("local storage without a backend");
    g_current = this;
}

LocalStorage::~LocalStorage() {
    g_current = previous_;
}

LocalStorage* LocalStorage::current() {
    return g_current;
}

LocalStorage& LocalStorage::require() {
    if (g_current == nullptr)
        throw std::logic_error("no LocalStorage is running");
    return *g_current;
}

std::shared_ptr<StorageSlot> LocalStorage::open(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end())
        return it->second;
    auto slot = std::make_shared<StorageSlot>(std::string(name), backend_);
    slots_.emplace(std::string(name), slot);
    return slot;
}

}  // namespace engine
