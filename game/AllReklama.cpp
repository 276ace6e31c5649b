#include "game/AllReklama.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/EventLoop.h"

namespace game {

namespace {

// SEAM: stands in for the SDK façade until it is available to the game; every
// call answers as on a device without the SDK.
namespace sdkSeam {
bool isSupported() {
    return false;
}
std::optional<std::string> userId() {
    return std::nullopt;
}
std::optional<std::string> deviceId() {
    return std::nullopt;
}
}  // namespace sdkSeam

char drawFrom(std::string_view alphabet) {
    auto n = static_cast<double>(alphabet.size());
    auto i = static_cast<std::size_t>(std::min(n - 1, std::floor(engine::randomUnit() * n)));
    return alphabet[i];
}

std::string idOrFallback(const std::optional<std::string>& answer, std::string& fallback) {
    if (answer)
        return *answer;
    if (fallback.empty())
        fallback = AllReklama::CREATE_SYMBOLS();
    return fallback;
}

}  // namespace

void AllReklama::INITIALISATION() {}

void AllReklama::Privacy_Main_Menu_Function() {}

void AllReklama::LEVEL_START(const std::string&) {}
void AllReklama::LEVEL_COMPLETE(const std::string&) {}
void AllReklama::LEVEL_FAILED(const std::string&) {}
void AllReklama::OTHER_EVENTS(const std::string&) {}

std::string AllReklama::RETURN_USERID() {
    return idOrFallback(sdkSeam::isSupported() ? sdkSeam::userId() : std::nullopt, _userID);
}

std::string AllReklama::RETURN_DEVICEID() {
    return idOrFallback(sdkSeam::isSupported() ? sdkSeam::deviceId() : std::nullopt, _deviceID);
}

std::string AllReklama::CREATE_SYMBOLS() {
    static constexpr std::string_view digits = "123456789";
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
    std::string id;
    id.reserve(19);
    for (int pos = 0; pos < 16; ++pos) {
        // Two digits then two letters in each group of four.
        id += pos % 4 < 2 ? drawFrom(digits) : drawFrom(letters);
        if (pos == 3 || pos == 7 || pos == 11)
            id += '-';
    }
    return id;
}

void AllReklama::resetForTests() {
    STATUS_FOR_ALL_LIBRARIES = false;
    _userID.clear();
    _deviceID.clear();
}

}  // namespace game
