#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/StorageBackend.h"

namespace sim {

// Passes every operation to another backend and tells an observer of each
// successful write (the runner prints saves in its transcript), and another of
// each failed one with its reason (the runner warns and fails the run).
class ObservedStorageBackend : public engine::StorageBackend {
public:
    using Observer = std::function<void(const std::string& slot, std::string_view bytes)>;
    using FailureObserver = std::function<void(const std::string& slot, const std::string& reason)>;

    explicit ObservedStorageBackend(std::shared_ptr<engine::StorageBackend> inner)
        : inner_(std::move(inner)) {}

    void setObserver(Observer o) { observer_ = std::move(o); }
    void setFailureObserver(FailureObserver o) { failureObserver_ = std::move(o); }

    std::optional<std::string> read(const std::string& slot) override { return inner_->read(slot); }
    void write(const std::string& slot, std::string_view bytes) override {
        try {
            inner_->write(slot, bytes);
        } catch (const engine::StorageError& e) {
            if (failureObserver_)
                failureObserver_(slot, e.what());
            throw;
        }
        if (observer_)
            observer_(slot, bytes);
    }
    std::string setAside(const std::string& slot) override { return inner_->setAside(slot); }

private:
    std::shared_ptr<engine::StorageBackend> inner_;
    Observer observer_;
    FailureObserver failureObserver_;
};

}  // namespace sim
