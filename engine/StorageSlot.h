#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/SlotCodec.h"
#include "engine/StorageBackend.h"
#include "engine/StorageValue.h"

namespace engine {

// One named slot of local keyed storage: typed values by key, read from the
// backend when the slot is made and written back whole by flush.
//
// A slot whose stored bytes cannot be read as a slot (they do not decode, are
// larger than StorageBackend::maxSlotBytes, or are not a regular file) starts
// empty; they are first set aside under another name (traced), so a later flush
// never replaces them. When even that fails, flush keeps trying it and reports
// failure rather than write over them.
//
// A slot whose stored bytes are there but cannot be read (an I/O error, no
// permission), on a second try too, also starts empty, and every flush of it
// fails: the bytes are never written over by this slot object. A new one (the
// next start) reads them again.
class StorageSlot {
public:
    // Throws std::invalid_argument for a name that isValidName refuses.
    StorageSlot(std::string name, std::shared_ptr<StorageBackend> backend);

    // Slot names become file names: 1 to 64 of A-Z a-z 0-9 _ - and ., not
    // beginning with a dot.
    static bool isValidName(std::string_view name);

    const std::string& name() const { return name_; }

    // The value under `key`, or nullptr when the key is absent (a stored null is
    // a null value).
    const StorageValue* get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }
    void set(std::string key, StorageValue value);
    bool erase(std::string_view key);
    void clear() { values_.clear(); }
    const SlotValues& values() const { return values_; }

    // Writes the whole slot durably. Answers false, with the reason in `error`,
    // when it could not, and traces the reason; the stored slot is then the one of
    // the last good flush. A flush refused before it reaches the backend's write is
    // told to the backend's saveRefused.
    bool flush(std::string* error = nullptr);

private:
    void load();

    std::string name_;
    std::shared_ptr<StorageBackend> backend_;
    SlotValues values_;
    bool unreadableKept_ = false;  // bytes that could not be set aside are still there
    bool unreadStored_ = false;    // bytes that could not be read are still there
};

}  // namespace engine
