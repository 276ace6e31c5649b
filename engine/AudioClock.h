#pragma once

#include <cstdint>

namespace engine {

class EventLoop;

// The time that sound plays by, in milliseconds. Channels end by it.
class AudioClock {
public:
    virtual ~AudioClock() = default;
    virtual double nowMilliseconds() = 0;
};

// Headless audio time: every frame that the current loop passes adds 1000 / frame
// rate milliseconds, so a sound lasts the same number of frames in every run. Read
// lazily: the frames passed since the previous read count at the frame rate of
// that read (or the current one when that was 0), which is exact unless the rate
// changes twice between two reads. No time passes without a loop or at rate 0.
class FrameAudioClock final : public AudioClock {
public:
    double nowMilliseconds() override;

private:
    const EventLoop* loop_ = nullptr;
    std::uint64_t frames_ = 0;
    double rate_ = 0;
    double now_ = 0;
};

// Time that moves only when told to; for tests.
class ManualAudioClock final : public AudioClock {
public:
    double nowMilliseconds() override { return now_; }
    void advance(double milliseconds) { now_ += milliseconds; }

private:
    double now_ = 0;
};

}  // namespace engine
