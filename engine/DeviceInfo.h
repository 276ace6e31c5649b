#pragma once

#include <string>

namespace engine {

// What the device tells about itself.
struct DeviceInfo {
    // The engine's version string: platform letters, a blank, then the version
    // ("AND 32,0,0,0" on Android, "IOS 32,0,0,0" on iOS).
    std::string version;
    // The maker string ("Android Linux", "iOS").
    std::string manufacturer;
    // The system language code ("en", "zh-CN", ...).
    std::string language;

    static DeviceInfo android(std::string language = "en") {
        return {"AND 32,0,0,0", "Android Linux", std::move(language)};
    }
    static DeviceInfo ios(std::string language = "en") {
        return {"IOS 32,0,0,0", "iOS", std::move(language)};
    }
    static DeviceInfo desktop(std::string language = "en") {
        return {"LNX 32,0,0,0", "Linux", std::move(language)};
    }
};

}  // namespace engine
