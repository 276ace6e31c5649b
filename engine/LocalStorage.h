#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/CurrentInstance.h"
#include "engine/StorageBackend.h"
#include "engine/StorageSlot.h"

namespace engine {

// The local keyed storage service: opens named slots over one backend (files in
// the user's data folder in the app, memory in tests).
//
// Like the loop, there is one current instance: constructing one makes it
// current, destroying it restores the newest one still alive, so game code opens its slot
// with LocalStorage::require().open(name).
class LocalStorage {
public:
    explicit LocalStorage(std::shared_ptr<StorageBackend> backend);
    ~LocalStorage();
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    static LocalStorage* current();
    // current(), or a logic_error when there is none.
    static LocalStorage& require();

    // The slot of that name, read from the backend the first time it is opened;
    // the same slot object every later time. Throws std::invalid_argument for a
    // name StorageSlot::isValidName refuses.
    std::shared_ptr<StorageSlot> open(std::string_view name);

    StorageBackend& backend() { return *backend_; }

private:
    CurrentInstance<LocalStorage> instance_{this};
    std::shared_ptr<StorageBackend> backend_;
    std::map<std::string, std::shared_ptr<StorageSlot>, std::less<>> slots_;
};

}  // namespace engine
