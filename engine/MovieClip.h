#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

// A clip with a timeline of numbered frames (1 to totalFrames) and frame scripts.
//
// Timeline rules:
// - Entering a frame other than the current one runs that frame's script at once,
//   inside the call that moved the playhead; a script may move the playhead again,
//   and that entry runs its own script before the first call returns.
// - A goto to the frame already shown runs nothing.
// - Frame numbers outside 1..totalFrames are clamped into it.
// - Entering one of the art's stop frames (by a goto or by playing) stops the clip
//   there; the stop applies before the frame's script runs, so a script may play on.
// - A playing clip advances one frame per tick (step 2 of the tick), from its last
//   frame to frame 1 unless that frame stops it. Every live clip plays, on the
//   display list or not, in the order the clips were made; a clip made during the
//   step first advances on the next tick.
// - A new clip enters frame 1 when it is made (MovieClip::create, Library::create):
//   after its constructor has added its scripts and after its named children have
//   entered their own frame 1.
// Named children belong to the clip, not to a frame: they stay on every frame.
class MovieClip : public Sprite {
public:
    explicit MovieClip(int totalFrames = 1);
    ~MovieClip() override;

    // Makes a clip of class T and enters its frame 1.
    template <class T = MovieClip, class... A>
    static std::shared_ptr<T> create(A&&... args) {
        auto clip = std::make_shared<T>(std::forward<A>(args)...);
        clip->enterFirstFrame();
        return clip;
    }

    // The library symbol the clip was made from ("" for a clip made in code).
    const std::string& symbolName() const { return symbol_; }
    void setSymbolName(std::string name) { symbol_ = std::move(name); }

    int currentFrame() const { return current_; }
    int totalFrames() const { return total_; }
    bool isPlaying() const { return playing_; }

    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }

    // Sets the script of a frame, numbered from 1 as currentFrame is (an empty
    // function removes it). A script set for a frame above totalFrames never runs.
    void addFrameScript(int frame, std::function<void()> script);

    // The timeline's length and the art's stop frames; set by the library (and by
    // tests) before the clip enters frame 1. Frames outside 1..totalFrames are ignored.
    void setTimeline(int totalFrames, const std::vector<int>& stopFrames);
    bool isStopFrame(int frame) const;

    // Enters frame 1 the first time it is called; afterwards does nothing.
    void enterFirstFrame();

    // Step 2 of the tick: advances every playing clip. An exception that escapes a
    // frame script here is traced as "Error: <what>" and the step goes on.
    static void advancePlayingClips();
    // Clips alive now (for tests).
    static std::size_t liveClipCount();

private:
    void enter(int frame);
    void advance();
    int clamp(int frame) const;
    static void compactRegistry();

    int total_ = 1;
    int current_ = 1;
    bool playing_ = true;
    bool entered_ = false;
    // Boxed: a script replaced, or its clip destroyed, while it runs is freed when
    // the outermost walk ends (see DeferredRelease).
    std::vector<std::unique_ptr<std::function<void()>>> scripts_;
    std::vector<bool> stops_;
    std::size_t slot_ = 0;
    std::string symbol_;
};

}  // namespace engine
