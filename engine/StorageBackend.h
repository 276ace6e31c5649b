#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A read or write of stored bytes that failed.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where slots keep their bytes. Slot names reach a backend already checked
// (StorageSlot::isValidName).
class StorageBackend {
public:
    virtual ~StorageBackend() = default;
    // The slot's bytes, or nullopt when it has none; throws StorageError when they
    // exist but cannot be read.
    virtual std::optional<std::string> read(const std::string& slot) = 0;
    // Replaces the slot's bytes whole; on failure throws StorageError and the
    // previous bytes stay.
    virtual void write(const std::string& slot, std::string_view bytes) = 0;
    // Moves the slot's bytes out of the way under a name no other bytes have, and
    // answers that name; throws StorageError when it cannot.
    virtual std::string setAside(const std::string& slot) = 0;

protected:
    // The first of "<base>.corrupt-1", "<base>.corrupt-2", ... that is not taken.
    template <typename Taken>
    static std::string freeAsideName(const std::string& base, Taken taken) {
        for (unsigned n = 1;; ++n) {
            std::string name = base + ".corrupt-" + std::to_string(n);
            if (!taken(name))
                return name;
        }
    }
};

}  // namespace engine
