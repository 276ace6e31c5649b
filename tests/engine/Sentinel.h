#pragma once

#include <functional>
#include <utility>

namespace engine::test_support {

// Runs its function when destroyed: something a teardown destroys. Made in place
// (make_shared<Sentinel>(fn)), never copied, so that it runs once, when it goes.
struct Sentinel {
    explicit Sentinel(std::function<void()> f) : fn(std::move(f)) {}
    ~Sentinel() {
        if (fn)
            fn();
    }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    std::function<void()> fn;
};

}  // namespace engine::test_support
