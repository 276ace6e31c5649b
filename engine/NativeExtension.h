#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/EventDispatcher.h"

namespace engine {

// A plain argument or answer of a native call: null, boolean, 32-bit integer,
// real or text.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, double, std::string>;
using NativeArgs = std::vector<NativeValue>;

// Keeps a literal text a text and nullptr a null.
template <class T>
NativeValue toNativeValue(T&& v) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) {
        return NativeValue{};
    } else if constexpr (std::is_convertible_v<T, std::string_view> &&
                         !std::is_same_v<std::remove_cvref_t<T>, NativeValue>) {
        return NativeValue{std::string(std::string_view(v))};
    } else {
        return NativeValue(std::forward<T>(v));
    }
}

// Thrown by a native call that fails (an unknown function included).
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The status event of an extension context: a code and a level text (or null).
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
    using Factory = std::function<std::unique_ptr<NativeImplementation>(
        ExtensionContext&, const std::string& contextType)>;

    // Registry of native sides by extension id (the current registry of the loop's run).
    static void registerImplementation(const std::string& extensionId, Factory factory);
    static void unregisterImplementation(const std::string& extensionId);
    static void clearRegistry();
    // Class-wide state: the registry.
    static void resetForTests();

    // An unknown id answers null, and so does a factory that answers no native
    // side; a factory's exception passes to the caller.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);

    // Disposes the context (the native side hears disposed()).
    ~ExtensionContext() override;

    // Calls a named native function; throws NativeCallError when the function
    // fails or the context is disposed. Any other exception of the native side
    // reaches the caller as a NativeCallError with the same message.
    NativeValue call(const std::string& name, const NativeArgs& args = {});
    // Plain arguments in place: call("ffiInit", true, 3, "text", nullptr).
    template <class... A>
    requires(sizeof...(A) > 0 && (!std::is_same_v<std::remove_cvref_t<A>, NativeArgs> &&
                                  ...)) NativeValue call(const std::string& name, A&&... a) {
        const NativeArgs args{toNativeValue(std::forward<A>(a))...};
        return call(name, args);
    }

    // For the native side: queue a status event (delivered between ticks). Needs
    // a current EventLoop; a disposed context raises nothing, and a status queued
    // before the context was disposed or dropped is not delivered.
    void raiseStatus(std::string code, std::optional<std::string> level);

    // Idempotent. Calls made afterwards throw; pending status events are dropped.
    void dispose();
    bool disposed() const { return disposed_; }
    const std::string& extensionId() const { return id_; }
    const std::string& contextType() const { return contextType_; }
    NativeImplementation* implementation() const { return impl_.get(); }

private:
    ExtensionContext(std::string id, std::string contextType)
        : id_(std::move(id)), contextType_(std::move(contextType)) {}
    std::string id_;
    std::string contextType_;
    // Shared so that a call in progress keeps its native side alive when the
    // native side disposes its own context.
    std::shared_ptr<NativeImplementation> impl_;
    bool disposed_ = false;
};

}  // namespace engine
