#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/EventDispatcher.h"

namespace engine {

// A plain argument or answer of a native call: null, boolean, 32-bit integer,
// real or text.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, double, std::string>;
using NativeArgs = std::vector<NativeValue>;

// Thrown by a native call that fails (an unknown function included).
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's status event: a code and a level text (or null).
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string type, std::string code, std::optional<std::string> level)
        : Event(std::move(type)), code_(std::move(code)), level_(std::move(level)) {}
    const std::string& code() const { return code_; }
    const std::optional<std::string>& level() const { return level_; }
    std::unique_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string code_;
    std::optional<std::string> level_;
};

class ExtensionContext;

// The native side of one extension, as a registry entry. `call` answers at once
// or throws; raising a status goes through ExtensionContext::raiseStatus, which
// queues it on the loop.
class NativeImplementation {
public:
    virtual ~NativeImplementation() = default;
    virtual NativeValue call(const std::string& name, const NativeArgs& args) = 0;
    // Called once when the context is disposed.
    virtual void disposed() {}
};

// A context of one native extension. Status events raised by the native side are
// queued on the EventLoop and dispatched as StatusEvent::STATUS on this context
// between ticks, never inside a call. An exception that escapes a status listener
// is caught where the loop delivers it, traced, and the loop goes on.
class ExtensionContext : public EventDispatcher {
public:
    // A factory gets the context being made and answers its native side; it may
    // refuse by throwing.
    using Factory =
        std::function<std::unique_ptr<NativeImplementation>(ExtensionContext&, const std::string& contextType)>;

    // Registry of native sides by extension id (the current registry of the loop's run).
    static void registerImplementation(const std::string& extensionId, Factory factory);
    static void unregisterImplementation(const std::string& extensionId);
    static void clearRegistry();

    // An unknown id answers null; a factory's exception passes to the caller.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);

    // Calls a named native function; throws NativeCallError when the function
    // fails or the context is disposed.
    NativeValue call(const std::string& name, const NativeArgs& args = {});
    template <class... A>
    NativeValue call(const std::string& name, A&&... a) {
        return call(name, NativeArgs{NativeValue(std::forward<A>(a))...});
    }

    // For the native side: queue a status event (delivered between ticks).
    void raiseStatus(std::string code, std::optional<std::string> level);

    void dispose();
    bool disposed() const { return impl_ == nullptr; }
    const std::string& extensionId() const { return id_; }
    NativeImplementation* implementation() const { return impl_.get(); }

private:
    ExtensionContext(std::string id) : id_(std::move(id)) {}
    std::string id_;
    std::unique_ptr<NativeImplementation> impl_;
};

}  // namespace engine
