#pragma once

#include <string>

#include "engine/DisplayObject.h"

namespace engine {

// A text field: its text, nothing drawn here.
class TextField : public DisplayObject {
public:
    TextField() = default;
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

private:
    std::string text_;
};

}  // namespace engine
