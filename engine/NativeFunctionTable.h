#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/NativeExtension.h"

namespace engine {

// A native side made of named functions. A name that was not defined throws
// NativeCallError ("unknown native function: <name>").
class NativeFunctionTable : public NativeImplementation {
  public:
    using Function = std::function<NativeValue(const NativeArgs&)>;

    // Defines or replaces a function.
    void define(const std::string& name, Function fn);
    bool defines(const std::string& name) const { return functions_.count(name) != 0; }
    NativeValue call(const std::string& name, const NativeArgs& args) override;

  private:
    std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace engine
