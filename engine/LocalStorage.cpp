/*
 * Hands out one shared slot object per name, all over the same backend, so everyone who opens a
 * name works on the same object.
 */
#include "engine/LocalStorage.h"

#include <stdexcept>

namespace engine {

LocalStorage::LocalStorage(std::shared_ptr<StorageBackend> backend) : backend_(std::move(backend)) {
    if (!backend_)
        throw std::invalid_argument("local storage without a backend");
    // Reached only with a backend, so a refused construction never enters.
    instance_.enter();
}

LocalStorage::~LocalStorage() = default;

LocalStorage* LocalStorage::current() {
    return CurrentInstance<LocalStorage>::current();
}

LocalStorage& LocalStorage::require() {
    LocalStorage* storage = current();
    if (storage == nullptr)
        throw std::logic_error("no LocalStorage is running");
    return *storage;
}

std::shared_ptr<StorageSlot> LocalStorage::open(std::string_view name) {
    if (auto it = slots_.find(name); it != slots_.end())
        return it->second;
    auto slot = std::make_shared<StorageSlot>(std::string(name), backend_);
    // Stored only once constructed: a slot whose constructor throws leaves no entry behind.
    slots_.emplace(std::string(name), slot);
    return slot;
}

}  // namespace engine
