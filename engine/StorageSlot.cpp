/*
 * Keeps one slot's values in memory, filled from the backend at construction and written back
 * whole by flush; set and erase change memory only. load decides whether stored bytes were
 * decoded, were absent, were set aside, or are still in place unread. Two flags carry that last
 * case to flush: unreadStored_ makes every flush fail, and unreadableKept_ makes it try setAside
 * again before it writes.
 */
#include "engine/StorageSlot.h"

#include <stdexcept>

#include "engine/EventLoop.h"

namespace engine {

StorageSlot::StorageSlot(std::string name, std::shared_ptr<StorageBackend> backend)
    : name_(std::move(name)), backend_(std::move(backend)) {
    // Both checks come before load, which hands the name to the backend and dereferences the
    // pointer.
    if (!isValidName(name_))
        throw std::invalid_argument("invalid storage slot name");
    if (!backend_)
        throw std::invalid_argument("storage slot without a backend");
    load();
}

bool StorageSlot::isValidName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..", and the characters allowed below include
    // no path separator.
    if (name.empty() || name.size() > 64 || name.front() == '.')
        return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

void StorageSlot::load() {
    std::optional<std::string> bytes;
    std::string why;
    // A second try gets past a passing fault; after that the stored bytes are
    // taken to be there but out of reach, and this run never writes over them.
    for (int attempt = 1;; ++attempt) {
        try {
            bytes = backend_->read(name_);
            break;
        } catch (const StorageRefused& e) {
            // No second try here: what is stored cannot be a slot, so reading again would not help
            // and it goes on to be set aside.
            why = e.what();
            break;
        } catch (const StorageError& e) {
            if (attempt < 2)
                continue;
            unreadStored_ = true;
            trace("Storage: slot " + name_ + " could not be read (" + e.what() +
                  "); it starts empty and is not saved in this run");
            return;
        }
    }
    // An empty reason means that the read returned. No bytes then means a slot not stored yet,
    // which starts empty with neither flag set, so flush may write it.
    if (why.empty()) {
        if (!bytes)
            return;
        if (bytes->size() > StorageBackend::maxSlotBytes) {
            why = "larger than " + std::to_string(StorageBackend::maxSlotBytes) + " bytes";
        } else if (auto decoded = SlotCodec::decode(*bytes, &why)) {
            values_ = std::move(*decoded);
            return;
        }
    }
    try {
        const std::string aside = backend_->setAside(name_);
        trace("Storage: slot " + name_ + " is unreadable (" + why + "); kept as " + aside +
              " and started empty");
    } catch (const StorageError& e) {
        unreadableKept_ = true;
        trace("Storage: slot " + name_ + " is unreadable (" + why +
              ") and could not be set aside (" + e.what() + ")");
    }
}

const StorageValue* StorageSlot::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void StorageSlot::set(std::string key, StorageValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

bool StorageSlot::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return false;
    values_.erase(it);
    return true;
}

bool StorageSlot::flush(std::string* error) {
    bool reachedWrite = false;  // a failed write tells its own failure
    try {
        if (unreadStored_)
            throw StorageError("the stored slot could not be read, so it is not written over");
        if (unreadableKept_) {
            backend_->setAside(name_);
            // Cleared only once setAside has returned; when it throws, the flag stays and the next
            // flush tries again.
            unreadableKept_ = false;
        }
        // Encoded in full before the write, so a throw here leaves the stored bytes untouched and
        // is told through saveRefused.
        const std::string bytes = SlotCodec::encode(values_);
        reachedWrite = true;
        backend_->write(name_, bytes);
        return true;
    } catch (const std::exception& e) {  // StorageError, or a value nested too deep to encode
        trace("Storage: slot " + name_ + " could not be saved (" + e.what() +
              "); the stored slot is the last one saved");
        if (!reachedWrite)
            backend_->saveRefused(name_, e.what());
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

}  // namespace engine
