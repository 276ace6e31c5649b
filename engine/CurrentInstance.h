#pragma once

namespace engine {

// "Make current, restore on destruction" for the engine's services (the loop,
// the runtime, the library, storage, sound, links, the Game Center device).
//
// The instances of one type form a stack, newest on top, and the current one is
// the top. An instance that goes away unlinks itself wherever it is, so
// destroying them out of order never leaves a freed one current: make A, make
// B, destroy A, and B stays current; destroy B, and there is none. The current
// one is always a live instance or null.
//
// One order for every service: current from fully built until fully torn down.
// The service holds this as its first member (destroyed last) and calls enter()
// as the last step of its constructor. So nothing reaches a half-built service
// through current() (nor one whose constructor threw: it never entered), and
// whatever its teardown runs — a listener's captures, a display object's
// destructor, a notice never delivered — still finds this run's service, never an
// older one of another run. Two cases find another's: an instance destroyed while a
// newer one lives (that one is current throughout), and what a run torn down inside
// another run's walk hands to the deferred release (freed when that walk ends).
// One thread, like the loop.
template <class T>
class CurrentInstance {
public:
    explicit CurrentInstance(T* self) noexcept : self_(self) {}
    ~CurrentInstance() { leave(); }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // Puts the instance on top of the stack. Entering twice does nothing.
    void enter() noexcept {
        if (linked_)
            return;
        linked_ = true;
        below_ = top_;
        if (below_ != nullptr)
            below_->above_ = this;
        top_ = this;
    }

    // Takes the instance out of the stack; the one below it becomes current if it
    // was on top. Leaving twice, or without entering, does nothing.
    void leave() noexcept {
        if (!linked_)
            return;
        linked_ = false;
        if (above_ != nullptr)
            above_->below_ = below_;
        else
            top_ = below_;
        if (below_ != nullptr)
            below_->above_ = above_;
        above_ = below_ = nullptr;
    }

    // The newest live instance of T, or null.
    static T* current() { return top_ != nullptr ? top_->self_ : nullptr; }

private:
    T* self_;
    CurrentInstance* below_ = nullptr;
    CurrentInstance* above_ = nullptr;
    bool linked_ = false;
    static inline CurrentInstance* top_ = nullptr;
};

}  // namespace engine
