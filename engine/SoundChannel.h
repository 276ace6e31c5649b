#pragma once

#include <string>

namespace engine {

class SoundMixer;

// One playing of a library sound. Output is silent; what would be heard is
// observable instead. A channel made by its default constructor is idle.
// A channel plays until it is stopped, the mixer stops all, or its length times
// its loop count (at least once) has passed on the mixer's audio clock.
class SoundChannel {
public:
    SoundChannel() = default;
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& symbol() const { return symbol_; }
    // As requested; 0 and 1 both play the sound once.
    int loops() const { return loops_; }
    // False for a symbol that the library lacks (such a channel never plays).
    bool known() const { return known_; }
    double lengthMilliseconds() const { return length_; }
    double startMilliseconds() const { return start_; }

    // The channel's own volume; it applies at once, also to a channel that ended.
    double volume() const { return volume_; }
    void setVolume(double v) { volume_ = v; }
    // What would be heard: the channel's volume times the mixer's, 0 when not playing.
    double effectiveVolume() const;

    bool playing() const;
    // Stopping an idle or ended channel does nothing.
    void stop();

private:
    friend class SoundMixer;
    SoundMixer* mixer_ = nullptr;  // set while the mixer counts the channel as playing
    std::string symbol_;
    int loops_ = 0;
    bool known_ = false;
    double length_ = 0;
    double start_ = 0;
    double end_ = 0;
    double volume_ = 1;
};

}  // namespace engine
