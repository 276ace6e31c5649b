#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/NativeExtension.h"

namespace engine {

// A native side made of the functions a test defines. A name it has no function
// for throws NativeCallError, as an unknown function of a real side does.
class ScriptedNativeSide : public NativeImplementation {
public:
    using Function = std::function<NativeValue(const NativeArgs&)>;

    void define(const std::string& name, Function fn) { functions_[name] = std::move(fn); }

    NativeValue call(const std::string& name, const NativeArgs& args) override {
        auto it = functions_.find(name);
        if (it == functions_.end())
            throw NativeCallError("unknown native function: " + name);
        // A copy: the function may redefine itself while it runs.
        Function fn = it->second;
        return fn(args);
    }

private:
    std::map<std::string, Function> functions_;
};

}  // namespace engine
