#include "engine/NativeFunctionTable.h"

namespace engine {

void NativeFunctionTable::define(const std::string& name, Function fn) {
    functions_[name] = std::move(fn);
}

NativeValue NativeFunctionTable::call(const std::string& name, const NativeArgs& args) {
    auto it = functions_.find(name);
    if (it == functions_.end())
        throw NativeCallError("unknown native function: " + name);
    // A copy: the function may redefine itself while it runs.
    Function fn = it->second;
    return fn(args);
}

}  // namespace engine
