#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DisplayObject.h"
#include "engine/Point.h"
#include "engine/Runtime.h"

namespace engine {

// Thrown by the driver when an input cannot be delivered as asked: a path that
// names no object (or several), or a press on an object that hit-testing would
// deliver elsewhere.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives a Runtime without a screen: ticks, notices, the one pointer, the device
// keys and the application's events. Input is delivered between ticks.
//
// Paths: dotted child names. The first name is looked for anywhere under the root
// (the stage, or the container given), the others are direct children:
// "btn_setngs.sound1" is the child sound1 of the one object named btn_setngs.
class HeadlessDriver {
public:
    // Drives the current Runtime.
    HeadlessDriver();
    explicit HeadlessDriver(Runtime& runtime);

    // Runs n ticks; answers how many of them passed a frame (0 at frame rate 0).
    int tick(int n = 1);
    void post(std::function<void()> task);

    // The pointer at a stage point: each answers the object the event went to.
    std::shared_ptr<DisplayObject> press(Point at);
    std::shared_ptr<DisplayObject> move(Point to);
    std::shared_ptr<DisplayObject> release(Point at);
    // Releases where the pointer is.
    std::shared_ptr<DisplayObject> release();
    // Moves the pointer by an offset from where it is.
    std::shared_ptr<DisplayObject> moveBy(double dx, double dy);
    Point pointer() const { return pointer_; }
    bool pointerDown() const { return down_; }

    // The same at the centre of the object named by the path; DriverError when
    // hit-testing there would deliver the event to an object outside it.
    std::shared_ptr<DisplayObject> pressOn(std::string_view path,
                                           const DisplayObjectContainer* root = nullptr);
    std::shared_ptr<DisplayObject> releaseOn(std::string_view path,
                                             const DisplayObjectContainer* root = nullptr);
    // pressOn then releaseOn.
    void tapOn(std::string_view path, const DisplayObjectContainer* root = nullptr);

    // The object a path names; DriverError when none or several.
    std::shared_ptr<DisplayObject> find(std::string_view path,
                                        const DisplayObjectContainer* root = nullptr) const;
    // Every object named `name` anywhere under the container, the topmost first.
    static void collectNamed(const DisplayObjectContainer& container, std::string_view name,
                             std::vector<std::shared_ptr<DisplayObject>>& out);

    // A key-down on the application; answers true when the system would act on it
    // (no listener prevented the default).
    bool keyDown(std::uint32_t keyCode);
    bool back();
    // Activation and deactivation go to the application, then to the stage.
    void activate();
    void deactivate();
    void invoke(std::string reason, std::optional<std::vector<std::string>> arguments = {});

    // Collects trace output from now on (instead of printing it).
    const std::vector<std::string>& recordTrace();

    Runtime& runtime() { return rt_; }

private:
    std::shared_ptr<DisplayObject> pointerAt(const char* type, Point at);
    std::shared_ptr<DisplayObject> pointerOn(const char* type, std::string_view path,
                                             const DisplayObjectContainer* root);

    Runtime& rt_;
    Point pointer_;
    bool down_ = false;
    // Shared with the loop's trace sink, which holds it weakly.
    std::shared_ptr<std::vector<std::string>> trace_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine
