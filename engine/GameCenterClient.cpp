#include "engine/GameCenterClient.h"

namespace engine {

namespace {
GameCenterClient::Device* g_device = nullptr;
}

GameCenterClient::Device::Device() : previous_(g_device) {
    g_device = this;
}

GameCenterClient::Device::~Device() {
    // Devices are stacked like loops; tolerate an out-of-order destruction.
    if (g_device == this)
        g_device = previous_;
}

GameCenterClient::Device* GameCenterClient::Device::current() {
    return g_device;
}

bool GameCenterClient::isSupported() {
    return g_device != nullptr && g_device->supported();
}

std::shared_ptr<GameCenterClient> GameCenterClient::create() {
    if (!isSupported())
        return nullptr;
    return g_device->client();
}

}  // namespace engine
