#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/ObjectPaths.h"
#include "app/TraceHistory.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/SoundChannel.h"
#include "sim/World.h"

namespace app {

// What a person watching a headless run wants to see, frame by frame: screens
// and clips added to and removed from the three layers, game events, analytics
// events, sounds started and stopped, links opened, saves and trace lines, the
// back key's outcome and the script's checks. Every line starts with the frame
// it happened in, then its kind. It also counts what the script's checks ask
// about since the start of the run.
class Transcript {
public:
    // Writes to `out` (nullptr: writes nothing).
    Transcript(sim::World& world, std::ostream* out);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // The kinds of line, by the first word of their text ("layer" for layer1 to
    // layer3): layer, event, track, sound, link, save, trace, key, status, device,
    // ok, dump. The end line is of no kind and always written.
    static const std::vector<std::string>& kinds();
    // Writes only lines of these kinds (empty: every line); kept lines are all kept.
    void setOnly(std::set<std::string> kinds) { only_ = std::move(kinds); }
    // Keeps every line from now on for lines(), as written. A run does not need
    // them (its checks keep their own counts), so that its memory does not grow
    // with the transcript's length.
    void keepLines() { keepLines_ = true; }

    // The game's root, whose first three children are the layers.
    void setRoot(std::shared_ptr<engine::DisplayObjectContainer> root);

    // Reports what changed on the layers, in the analytics log and among the
    // playing sounds since the last call.
    void poll();
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }

    // Since the start of the run: game events dispatched of a type, successful
    // and failed saves, and the distinct trace lines written (as traced; the
    // most recent within a budget, so that a long run's memory stays bounded).
    int events(const std::string& type) const;
    int saves() const { return saves_; }
    int failedSaves() const { return failedSaves_; }
    const TraceHistory& traces() const { return traces_; }
    // Told of each failed save with its slot and reason (after its line).
    void setSaveFailureObserver(std::function<void(const std::string&, const std::string&)> o) {
        saveFailure_ = std::move(o);
    }

    // "symbol" or "symbol 'name'" of a display object, for messages.
    static std::string describe(const engine::DisplayObject& o);

private:
    struct Shown {
        // The weak reference tells a removed object from a new one made at its address.
        std::weak_ptr<engine::DisplayObject> object;
        const engine::DisplayObject* raw;
        std::string text;
    };
    struct Sound {
        std::weak_ptr<engine::SoundChannel> channel;
        std::string symbol;
        double heard = 1;  // as last shown
    };
    std::vector<std::vector<Shown>> layersNow() const;

    sim::World& world_;
    std::ostream* out_;
    std::set<std::string> only_;
    std::shared_ptr<engine::DisplayObjectContainer> root_;
    // Names the roots the game makes by their aliases in layer lines.
    std::unique_ptr<ObjectPaths> paths_;
    std::vector<std::vector<Shown>> layers_;
    std::size_t analyticsSeen_ = 0;
    std::vector<Sound> sounds_;
    std::map<std::string, int> events_;
    int saves_ = 0;
    int failedSaves_ = 0;
    TraceHistory traces_;
    std::function<void(const std::string&, const std::string&)> saveFailure_;
    bool keepLines_ = false;
    std::vector<std::string> lines_;
};

}  // namespace app
