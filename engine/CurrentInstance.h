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
// A service holds one as a member made with `this` (it is current from then on)
// and calls leave() where it stops being current, if that must come before its
// other members go; the member's destructor leaves otherwise (also when a
// constructor throws). One thread, like the loop.
template <class T>
class CurrentInstance {
public:
    explicit CurrentInstance(T* self) : self_(self), below_(top_) {
        if (below_ != nullptr)
            below_->above_ = this;
        top_ = this;
    }
    ~CurrentInstance() { leave(); }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // Takes the instance out of the stack; the one below it becomes current if it
    // was on top. Leaving twice does nothing.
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
    CurrentInstance* below_;
    CurrentInstance* above_ = nullptr;
    bool linked_ = true;
    static inline CurrentInstance* top_ = nullptr;
};

}  // namespace engine
