/*
 * Reaches Game Center through whichever device is current at the time of the call, so having no
 * device and having an unsupported one both give a null client.
 */
#include "engine/GameCenterClient.h"

namespace engine {

GameCenterClient::Device::Device() {
    instance_.enter();
}

GameCenterClient::Device::~Device() = default;

GameCenterClient::Device* GameCenterClient::Device::current() {
    return CurrentInstance<Device>::current();
}

bool GameCenterClient::isSupported() {
    Device* device = Device::current();
    return device != nullptr && device->supported();
}

std::shared_ptr<GameCenterClient> GameCenterClient::create() {
    if (!isSupported())
        return nullptr;
    return Device::current()->client();
}

}  // namespace engine
