#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class EventDispatcher;

namespace detail {
// An event type text interned once for the run, so that listeners are found by
// comparing keys, not texts.
using TypeKey = const std::string*;
TypeKey internType(std::string_view type);
// The key of a type interned before, or nullptr (no listener was ever added for it).
TypeKey findType(std::string_view type);
}  // namespace detail

// Phases of one dispatch. The numbers are fixed: the text form and the scripts'
// transcripts show them (eventPhase=2 at the target, 3 while bubbling).
enum class EventPhase : int { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event: a type text plus flags. Subclasses add fields and override clone()
// and toString(); formatToString() builds the engine's text form (the
// transcripts rely on it byte for byte)
//   [Name type="Win" bubbles=false cancelable=false eventPhase=2]
class Event {
public:
    // Type texts of the engine's own events.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* COMPLETE = "complete";

    // The type is copied once (types are short texts, kept in place).
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    // The interned type, or nullptr while no listener was ever added for it.
    detail::TypeKey typeKey() const {
        if (typeKey_ == nullptr)
            typeKey_ = detail::findType(type_);
        return typeKey_;
    }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    // Valid during dispatch; the target object is kept alive for its duration.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void preventDefault() {
        if (cancelable_)
            defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    // Ends the dispatch after the listeners of the current object.
    void stopPropagation() { stopped_ = true; }
    // Ends the dispatch after the current listener.
    void stopImmediatePropagation() {
        stopped_ = true;
        stoppedImmediate_ = true;
    }

    // A fresh copy with the same fields, not dispatched.
    virtual std::unique_ptr<Event> clone() const;
    virtual std::string toString() const;

protected:
    // Builds "[Name type=\"t\" bubbles=b cancelable=c eventPhase=p extra]"; `extra`
    // is appended after one blank when non-empty (e.g. `code="x" level="y"`).
    std::string formatToString(std::string_view className, std::string_view extra = {}) const;

private:
    friend class EventDispatcher;
    friend class EventLoop;
    void resetDispatchState();

    std::string type_;
    mutable detail::TypeKey typeKey_ = nullptr;
    bool bubbles_ = false;
    bool cancelable_ = false;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
};

// Quotes a text for a toString() field: "text", or null for a missing value.
std::string quoteField(std::string_view name, const std::string* value);
std::string quoteField(std::string_view name, std::string_view value);

}  // namespace engine
