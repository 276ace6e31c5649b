#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/MovieClip.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"

namespace engine::test_support {

// A steady game frame: per-frame listeners on objects on and off the display list,
// and playing clips whose frames run scripts. Shared by the allocation test and
// the benchmark so that both measure the same tick.
class SteadyScene {
public:
    struct Counter {
        long frames = 0;
        void onFrame(Event&) { ++frames; }
    };

    SteadyScene(Runtime& rt, int listeners, int clips) {
        auto layer = rt.stage().addChild(std::make_shared<Sprite>());
        counters.resize(static_cast<std::size_t>(listeners));
        for (int i = 0; i < listeners; ++i) {
            auto s = std::make_shared<Sprite>();
            if (i % 2 == 0)
                layer->addChild(s);  // half on the display list, half off
            s->addEventListener(Event::ENTER_FRAME, &counters[static_cast<std::size_t>(i)],
                                &Counter::onFrame);
            holders.push_back(std::move(s));
        }
        for (int i = 0; i < clips; ++i) {
            auto clip = std::make_shared<MovieClip>();
            clip->setTimeline(12, {});
            for (int f = 1; f <= 12; f += 3)
                clip->addFrameScript(f, [this] { ++scriptRuns; });
            clip->enterFirstFrame();
            clip->gotoAndPlay(1 + i % 12);
            layer->addChild(clip);
            this->clips.push_back(std::move(clip));
        }
    }

    std::vector<Counter> counters;
    std::vector<std::shared_ptr<Sprite>> holders;
    std::vector<std::shared_ptr<MovieClip>> clips;
    long scriptRuns = 0;
};

}  // namespace engine::test_support
