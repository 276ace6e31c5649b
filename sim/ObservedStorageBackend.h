#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/StorageBackend.h"

namespace sim {

// Passes every operation to another backend and tells an observer of each
// successful write (the runner prints saves in its transcript).
class ObservedStorageBackend : public engine::StorageBackend {
public:
    using Observer = std::function<void(const std::string& slot, std::string_view bytes)>;

    explicit ObservedStorageBackend(std::shared_ptr<engine::StorageBackend> inner)
        : inner_(std::move(inner)) {}

    void setObserver(Observer o) { observer_ = std::move(o); }

    std::optional<std::string> read(const std::string& slot) override { return inner_->read(slot); }
    void write(const std::string& slot, std::string_view bytes) override {
        inner_->write(slot, bytes);
        if (observer_) observer_(slot, bytes);
    }
    std::string setAside(const std::string& slot) override { return inner_->setAside(slot); }

private:
    std::shared_ptr<engine::StorageBackend> inner_;
    Observer observer_;
};

}  // namespace sim
