/*
 * Loads the settings file into a cached JSON value on the first request and hands out parts of it.
 * An unreadable file, or one that is not a JSON object, becomes an empty object, which is cached
 * too, so the file is not tried again and callers see the settings as absent.
 */
#include "game/GameSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/EventLoop.h"

namespace game {

namespace {

// Empty until setPath is called; path() then uses the default file.
std::optional<std::string> g_path;
std::optional<engine::json::Value> g_settings;

engine::json::Value readSettings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::trace("GameSettings: cannot read " + path);
        return engine::json::Value::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto value = engine::json::tryParse(text.str(), &error);
    if (!value || !value->isObject()) {
        engine::trace("GameSettings: " + path + " is not a JSON object" +
                      (error.empty() ? "" : ": " + error));
        return engine::json::Value::object();
    }
    return *value;
}

}  // namespace

std::string GameSettings::path() {
    return g_path ? *g_path : std::string(G77_ASSETS_DIR) + "/game-settings.json";
}

void GameSettings::setPath(std::string path) {
    g_path = std::move(path);
    // Drops values read from the earlier path; the next request reads the new file.
    g_settings.reset();
}

const engine::json::Value& GameSettings::settings() {
    if (!g_settings)
        g_settings = readSettings(path());
    return *g_settings;
}

engine::json::Value GameSettings::externalIds() {
    const engine::json::Value* ids = settings().get("externalIds");
    if (ids != nullptr && ids->isObject())
        return *ids;
    return {};
}

void GameSettings::resetForTests() {
    g_path.reset();
    g_settings.reset();
}

}  // namespace game
