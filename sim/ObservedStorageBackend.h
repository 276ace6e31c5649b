#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/StorageBackend.h"

namespace sim {

// Passes every operation to another backend and tells an observer of each
// successful write (the runner prints saves in its transcript), and another of
// each failed or refused one with its reason (the runner warns and fails the
// run). It keeps the names under which slots were set aside, for the runner to
// say where they are.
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
    std::string setAside(const std::string& slot) override {
        std::string aside = inner_->setAside(slot);
        setAside_.emplace_back(slot, aside);
        return aside;
    }
    void saveRefused(const std::string& slot, const std::string& reason) override {
        inner_->saveRefused(slot, reason);
        if (failureObserver_)
            failureObserver_(slot, reason);
    }
    // Each slot set aside so far, with the name its bytes are kept under.
    const std::vector<std::pair<std::string, std::string>>& keptAside() const { return setAside_; }

private:
    std::shared_ptr<engine::StorageBackend> inner_;
    Observer observer_;
    FailureObserver failureObserver_;
    std::vector<std::pair<std::string, std::string>> setAside_;
};

}  // namespace sim
