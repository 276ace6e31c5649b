/*
 * Starts sounds and keeps the list of those still playing. A channel is in live_ while its mixer_
 * points here: play sets both, and update, release and stopAll undo both. No timer ends a sound;
 * update compares end times with the audio clock when play, channels or a channel's playing()
 * calls it.
 */
#include "engine/SoundMixer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SoundMixer::SoundMixer(SoundLibrary library)
    : library_(std::move(library)), clock_(std::make_unique<FrameAudioClock>()) {
    instance_.enter();
}

SoundMixer::~SoundMixer() {
    stopAll();
}

SoundMixer* SoundMixer::current() {
    return CurrentInstance<SoundMixer>::current();
}

SoundMixer& SoundMixer::require() {
    SoundMixer* mixer = current();
    if (mixer == nullptr)
        throw std::logic_error("no SoundMixer is running");
    return *mixer;
}

std::shared_ptr<SoundChannel> SoundMixer::play(std::string_view symbol, int loops, double volume) {
    update();
    auto channel = std::make_shared<SoundChannel>();
    channel->symbol_ = std::string(symbol);
    channel->loops_ = loops;
    channel->volume_ = volume;
    const auto length = library_.lengthOf(symbol);
    channel->known_ = length.has_value();
    channel->length_ = length.value_or(0);
    channel->start_ = clock_->nowMilliseconds();
    // Loops below 1 count as one: a length of 180 started at 1000 ends at 1540 with 3 loops and at
    // 1180 with 0.
    channel->end_ = channel->start_ + channel->length_ * std::max(loops, 1);
    // An unknown symbol or a zero length ends where it starts, so it never joins live_, yet the
    // observer is still told.
    if (channel->end_ > channel->start_) {
        channel->mixer_ = this;
        live_.push_back(channel);
    }
    if (observer_)
        observer_(*channel);
    return channel;
}

void SoundMixer::stopAll() {
    // Moved out first: a channel's owner may be reached again while they go.
    auto live = std::move(live_);
    live_.clear();
    for (auto& c : live)
        c->mixer_ = nullptr;
}

std::vector<std::shared_ptr<SoundChannel>> SoundMixer::channels() {
    update();
    return live_;
}

void SoundMixer::update() {
    const double now = clock_->nowMilliseconds();
    std::erase_if(live_, [now](const std::shared_ptr<SoundChannel>& c) {
        if (c->end_ > now)
            return false;
        c->mixer_ = nullptr;
        return true;
    });
}

void SoundMixer::release(SoundChannel& channel) {
    // Cleared before the erase, which may drop the last owner and destroy the channel.
    channel.mixer_ = nullptr;
    std::erase_if(live_,
                  [&](const std::shared_ptr<SoundChannel>& c) { return c.get() == &channel; });
}

}  // namespace engine
