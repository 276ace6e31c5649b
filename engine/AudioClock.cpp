/*
 * Turns the frames counted by the current event loop into a running total of milliseconds.
 */
#include "engine/AudioClock.h"

#include "engine/EventLoop.h"

namespace engine {

double FrameAudioClock::nowMilliseconds() {
    const EventLoop* loop = EventLoop::current();
    if (loop == nullptr)
        return now_;
    if (loop != loop_) {
        // A new loop starts counting from where it stands.
        loop_ = loop;
        // The total carries over, and the new loop's earlier frames do not count.
        frames_ = loop->frameCount();
        rate_ = loop->frameRate();
        return now_;
    }
    const std::uint64_t frames = loop->frameCount();
    const double rate = rate_ > 0 ? rate_ : loop->frameRate();
    // Guards the unsigned difference; 3 frames at rate 30 add 100.
    if (frames > frames_ && rate > 0)
        now_ += static_cast<double>(frames - frames_) * 1000.0 / rate;
    frames_ = frames;
    rate_ = loop->frameRate();
    return now_;
}

}  // namespace engine
