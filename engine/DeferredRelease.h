#pragma once

#include <cstddef>
#include <memory>

namespace engine::detail {

// The one lifetime rule of the engine's walks: a dispatch along its path (and the
// run of each object's listeners on it), the per-frame broadcast, and a clip's
// entry into a frame (its script). A handler may destroy what a walk stands on —
// the object being dispatched to, a per-frame record, a clip whose script runs —
// whoever owns it. What the walk still reads then (the object's listener storage,
// the record, the clip's scripts: the function that is running among them) is
// handed here instead of freed, and freed when the outermost walk ends. A walk
// tells that its object is gone by the object's own bookkeeping (its entry on the
// path, the record's removed flag, the clip's registry slot) and goes on without
// it; positions in a list being walked stay put until the list's walks end.
class DeferredRelease {
public:
    // One walk in progress; the outermost one to end frees what was handed over.
    class Walk {
    public:
        Walk() noexcept { ++depth_; }
        ~Walk() {
            if (--depth_ == 0 && pending_ != 0) [[unlikely]]
                flush();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    static bool walking() noexcept { return depth_ != 0; }
    // Frees the object now when no walk is in progress, else when the outermost ends.
    template <class T>
    static void release(std::unique_ptr<T> object) noexcept {
        if (depth_ == 0 || !object)
            return;  // freed here
        hand(object.release(), [](void* p) { delete static_cast<T*>(p); });
    }
    // What waits for the outermost walk to end (for tests).
    static std::size_t pending() noexcept { return pending_; }

private:
    using Drop = void (*)(void*);
    static void hand(void* object, Drop drop) noexcept;
    static void flush() noexcept;

    static inline unsigned depth_ = 0;
    static inline std::size_t pending_ = 0;
};

}  // namespace engine::detail
