#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DisplayObjectContainer.h"
#include "sim/World.h"

namespace app {

// What a person watching a headless run wants to see, frame by frame: screens
// and clips added to and removed from the three layers, game events, analytics
// events, sounds started, links opened, saves and trace lines. Every line starts
// with the frame it happened in.
class Transcript {
public:
    // Writes to `out` (nullptr: keeps lines only).
    Transcript(sim::World& world, std::ostream* out);
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // The game's root, whose first three children are the layers.
    void setRoot(std::shared_ptr<engine::DisplayObjectContainer> root);

    // Reports what changed on the layers and in the analytics log since the last call.
    void poll();
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }

    // "symbol" or "symbol 'name'" of a display object, for messages.
    static std::string describe(const engine::DisplayObject& o);

private:
    struct Shown {
        // The weak reference tells a removed object from a new one made at its address.
        std::weak_ptr<engine::DisplayObject> object;
        const engine::DisplayObject* raw;
        std::string text;
    };
    std::vector<std::vector<Shown>> layersNow() const;

    sim::World& world_;
    std::ostream* out_;
    std::shared_ptr<engine::DisplayObjectContainer> root_;
    std::vector<std::vector<Shown>> layers_;
    std::size_t analyticsSeen_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace app
