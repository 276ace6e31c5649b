#pragma once

#include <memory>
#include <string>

#include "engine/DisplayObjectContainer.h"
#include "engine/Point.h"

namespace engine {

// The root of the display list. Its frame rate is the loop's; it takes every
// press that nothing on it takes.
class Stage : public DisplayObjectContainer {
public:
    static constexpr const char* QUALITY_LOW = "low";
    static constexpr const char* QUALITY_MEDIUM = "medium";
    static constexpr const char* QUALITY_HIGH = "high";
    static constexpr const char* QUALITY_BEST = "best";

    Stage();
    ~Stage() override;

    // The stage of the current Runtime, or nullptr.
    static Stage* current();

    // The current EventLoop's frame rate (std::logic_error when there is no loop).
    double frameRate() const;
    void setFrameRate(double fps);

    const std::string& quality() const { return quality_; }
    void setQuality(std::string q) { quality_ = std::move(q); }
    bool showDefaultContextMenu() const { return showDefaultContextMenu_; }
    void setShowDefaultContextMenu(bool v) { showDefaultContextMenu_ = v; }
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool v) { stageFocusRect_ = v; }

    // The device screen's size in pixels.
    int fullScreenWidth() const { return fullScreenWidth_; }
    int fullScreenHeight() const { return fullScreenHeight_; }
    void setFullScreenSize(int width, int height) {
        fullScreenWidth_ = width;
        fullScreenHeight_ = height;
    }

    // The object a press at the stage point goes to: the topmost visible one that
    // takes presses, or the stage itself.
    DisplayObject& objectUnderPoint(Point global);
    // Delivers a pointer event of the type (MouseEvent::MOUSE_DOWN, ...) at the stage
    // point to objectUnderPoint and its ancestors; answers the target.
    std::shared_ptr<DisplayObject> deliverPointer(const char* type, Point global);

private:
    std::string quality_ = QUALITY_HIGH;
    bool showDefaultContextMenu_ = true;
    bool stageFocusRect_ = true;
    int fullScreenWidth_ = 0;
    int fullScreenHeight_ = 0;
};

}  // namespace engine
