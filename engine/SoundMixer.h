#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/AudioClock.h"
#include "engine/CurrentInstance.h"
#include "engine/SoundChannel.h"
#include "engine/SoundLibrary.h"

namespace engine {

// The sound service: plays library sounds on channels, holds the global volume
// and stops all. Constructing one makes it current; destroying it stops its
// channels and restores the newest one still alive. By default its audio clock follows the
// frames of the current loop (FrameAudioClock).
class SoundMixer {
public:
    using StartObserver = std::function<void(const SoundChannel&)>;

    explicit SoundMixer(SoundLibrary library = {});
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    static SoundMixer* current();
    // current(), or a logic_error when there is none.
    static SoundMixer& require();

    // Plays the symbol from its start on a new channel, never null. A symbol that
    // the library lacks gives a channel that has ended already.
    std::shared_ptr<SoundChannel> play(std::string_view symbol, int loops = 0, double volume = 1);
    // Stops every playing channel, one-shots included.
    void stopAll();

    // The global volume; it scales every channel.
    double volume() const { return volume_; }
    void setVolume(double v) { volume_ = v; }

    // The channels playing now, in the order they started.
    std::vector<std::shared_ptr<SoundChannel>> channels();

    // Told of every play(), after the channel started.
    void setStartObserver(StartObserver observer) { observer_ = std::move(observer); }

    void setClock(std::unique_ptr<AudioClock> clock) { clock_ = std::move(clock); }
    AudioClock& clock() { return *clock_; }
    SoundLibrary& library() { return library_; }

private:
    friend class SoundChannel;
    // Lets the channels whose time has run out go.
    void update();
    void release(SoundChannel& channel);

    CurrentInstance<SoundMixer> instance_{this};
    SoundLibrary library_;
    std::unique_ptr<AudioClock> clock_;
    std::vector<std::shared_ptr<SoundChannel>> live_;
    double volume_ = 1;
    StartObserver observer_;
};

}  // namespace engine
