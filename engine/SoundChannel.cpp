/*
 * Answers for a channel through its mixer, whose update() may clear mixer_, so playing() tests the
 * pointer again and effectiveVolume() asks playing() first.
 */
#include "engine/SoundChannel.h"

#include "engine/SoundMixer.h"

namespace engine {

SoundChannel::~SoundChannel() = default;

bool SoundChannel::playing() const {
    if (mixer_ == nullptr)
        return false;
    mixer_->update();
    return mixer_ != nullptr;
}

double SoundChannel::effectiveVolume() const {
    return playing() ? volume_ * mixer_->volume() : 0.0;
}

void SoundChannel::stop() {
    if (mixer_ != nullptr)
        mixer_->release(*this);
}

}  // namespace engine
