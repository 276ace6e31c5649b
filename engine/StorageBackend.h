#pragma once

#include <cstddef>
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

// Something is stored in the slot's place that cannot be a slot: not a regular
// file, or larger than StorageBackend::maxSlotBytes. The slot sets it aside as it
// does bytes that do not decode.
class StorageRefused : public StorageError {
public:
    using StorageError::StorageError;
};

// Where slots keep their bytes. Slot names reach a backend already checked
// (StorageSlot::isValidName).
class StorageBackend {
public:
    // The largest slot read: a real one is under 1 KB, and a bigger one would cost
    // memory and time at every start and save.
    static constexpr std::size_t maxSlotBytes = std::size_t{1} << 20;  // 1 MiB

    virtual ~StorageBackend() = default;
    // The slot's bytes, or nullopt when it has none. Throws StorageRefused when what
    // is there cannot be a slot (reading no more than maxSlotBytes + 1 bytes of it),
    // and StorageError when the bytes exist but cannot be read.
    virtual std::optional<std::string> read(const std::string& slot) = 0;
    // Replaces the slot's bytes whole; on failure throws StorageError and the
    // previous bytes stay. Once the new bytes have replaced the old the write has
    // succeeded: a later doubt about their durability is traced, not thrown.
    virtual void write(const std::string& slot, std::string_view bytes) = 0;
    // Moves the slot's bytes out of the way under a name no other bytes have, and
    // answers that name; throws StorageError when it cannot.
    virtual std::string setAside(const std::string& slot) = 0;
    // Told of a save that its slot refused before writing (see StorageSlot::flush),
    // with the reason: nothing was stored. An observing backend tells it as it
    // tells a failed write.
    virtual void saveRefused(const std::string& slot, const std::string& reason) {
        (void)slot;
        (void)reason;
    }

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
