#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/InvokeEvent.h"
#include "engine/Keyboard.h"
#include "engine/KeyboardEvent.h"
#include "engine/MouseEvent.h"

namespace engine {
namespace {

TEST(PlatformEventTest, TextFormsAndClonesKeepEveryField) {
    const MouseEvent mouse(MouseEvent::MOUSE_DOWN, {105, 210.5}, {5, -0.0});
    const KeyboardEvent key(KeyboardEvent::KEY_DOWN, Keyboard::BACK);
    const InvokeEvent invoke(InvokeEvent::OPEN_URL, std::vector<std::string>{"a://b"});
    struct Case {
        const Event* event;
        std::string text;
    };
    const std::vector<Case> cases = {
        {&mouse,
         "[MouseEvent type=\"mouseDown\" bubbles=true cancelable=false eventPhase=0 localX=5 "
         "localY=0 stageX=105 stageY=210.5]"},
        {&key,
         "[KeyboardEvent type=\"keyDown\" bubbles=true cancelable=true eventPhase=0 charCode=0 "
         "keyCode=16777238]"},
        {&invoke,
         "[InvokeEvent type=\"invoke\" bubbles=false cancelable=false eventPhase=0 "
         "reason=\"openUrl\"]"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        EXPECT_EQ(tc.event->toString(), tc.text);
        std::unique_ptr<Event> copy = tc.event->clone();
        EXPECT_EQ(copy->toString(), tc.text);
    }
    auto keyCopy = key.clone();
    EXPECT_EQ(dynamic_cast<KeyboardEvent&>(*keyCopy).keyCode(), Keyboard::BACK);
    auto invokeCopy = invoke.clone();
    EXPECT_EQ(*dynamic_cast<InvokeEvent&>(*invokeCopy).arguments(),
              std::vector<std::string>{"a://b"});
}

TEST(PlatformEventTest, OnlyACancelableKeyDownCanBeKeptFromTheSystem) {
    KeyboardEvent key(KeyboardEvent::KEY_DOWN, Keyboard::BACK);
    key.preventDefault();
    EXPECT_TRUE(key.isDefaultPrevented());
    MouseEvent mouse(MouseEvent::MOUSE_UP, {}, {});
    mouse.preventDefault();
    EXPECT_FALSE(mouse.isDefaultPrevented());
}

}  // namespace
}  // namespace engine
