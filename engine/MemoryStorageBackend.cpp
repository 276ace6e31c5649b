/*
 * Keeps slot bytes in a map, where a copy set aside is just another entry under a free name.
 */
#include "engine/MemoryStorageBackend.h"

namespace engine {

std::optional<std::string> MemoryStorageBackend::read(const std::string& slot) {
    auto it = files_.find(slot);
    if (it == files_.end())
        return std::nullopt;
    return it->second;
}

void MemoryStorageBackend::write(const std::string& slot, std::string_view bytes) {
    // Tested before anything changes, so a failed write keeps the old bytes and is not counted.
    if (failWrites_)
        throw StorageError("no space left on device");
    files_[slot] = std::string(bytes);
    ++writes_;
}

std::string MemoryStorageBackend::setAside(const std::string& slot) {
    auto it = files_.find(slot);
    if (it == files_.end())
        throw StorageError("nothing to set aside");
    std::string aside =
        freeAsideName(slot, [&](const std::string& n) { return files_.count(n) > 0; });
    // Inserting into a map leaves its iterators valid, so the old entry can still be erased
    // through it.
    files_[aside] = std::move(it->second);
    files_.erase(it);
    return aside;
}

}  // namespace engine
