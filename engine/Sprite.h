#pragma once

#include "engine/DisplayObjectContainer.h"

namespace engine {

// A container that can act as a button.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    ~Sprite() override;

    // The button-mode flag; the engine only keeps it, screens read it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

private:
    bool buttonMode_ = false;
};

}  // namespace engine
