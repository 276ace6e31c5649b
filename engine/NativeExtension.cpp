#include "engine/NativeExtension.h"

#include <exception>
#include <utility>

#include "engine/EventLoop.h"

namespace engine {

namespace {
std::map<std::string, ExtensionContext::Factory>& registry() {
    static std::map<std::string, ExtensionContext::Factory> r;
    return r;
}
}  // namespace

// --- StatusEvent -------------------------------------------------------------

std::unique_ptr<Event> StatusEvent::clone() const {
    return std::make_unique<StatusEvent>(type(), code_, level_);
}

std::string StatusEvent::toString() const {
    std::string extra = quoteField("code", code_);
    extra += ' ';
    extra += quoteField("level", level_ ? &*level_ : nullptr);
    return formatToString("StatusEvent", extra);
}

// --- ExtensionContext --------------------------------------------------------

void ExtensionContext::registerImplementation(const std::string& extensionId, Factory factory) {
    registry()[extensionId] = std::move(factory);
}

void ExtensionContext::unregisterImplementation(const std::string& extensionId) {
    registry().erase(extensionId);
}

void ExtensionContext::clearRegistry() {
    registry().clear();
}

void ExtensionContext::resetForTests() {
    clearRegistry();
}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(
    const std::string& extensionId, const std::string& contextType) {
    auto it = registry().find(extensionId);
    if (it == registry().end())
        return nullptr;
    // A copy: the factory may change the registry while it runs.
    Factory factory = it->second;
    // Owned by a shared_ptr before the factory runs, so a status raised from the
    // factory already finds the context.
    std::shared_ptr<ExtensionContext> context(new ExtensionContext(extensionId, contextType));
    std::unique_ptr<NativeImplementation> impl = factory(*context, contextType);
    if (impl == nullptr)
        return nullptr;
    context->impl_ = std::move(impl);
    return context;
}

ExtensionContext::~ExtensionContext() {
    dispose();
}

NativeValue ExtensionContext::call(const std::string& name, const NativeArgs& args) {
    if (disposed_)
        throw NativeCallError("the extension context is disposed");
    if (impl_ == nullptr)
        throw NativeCallError("the extension context has no native side yet");
    // Held for the length of the call: the native side may dispose its own context.
    std::shared_ptr<NativeImplementation> impl = impl_;
    auto keep = weak_from_this().lock();
    try {
        return impl->call(name, args);
    } catch (const NativeCallError&) {
        throw;
    } catch (const std::exception& e) {
        throw NativeCallError(e.what());
    }
}

void ExtensionContext::raiseStatus(std::string code, std::optional<std::string> level) {
    if (disposed_)
        return;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    EventLoop::require().post([weak, code = std::move(code), level = std::move(level)]() {
        auto self = std::static_pointer_cast<ExtensionContext>(weak.lock());
        // Nothing reaches a context that was dropped or disposed meanwhile.
        if (self == nullptr || self->disposed())
            return;
        StatusEvent event(StatusEvent::STATUS, code, level);
        self->dispatchEvent(event);
    });
}

void ExtensionContext::dispose() {
    if (disposed_)
        return;
    // Marked first, so the native side's own farewell sees a disposed context.
    disposed_ = true;
    std::shared_ptr<NativeImplementation> impl = std::move(impl_);
    impl_.reset();
    if (impl != nullptr)
        impl->disposed();
}

}  // namespace engine
