#include "engine/MovieClip.h"

#include <algorithm>
#include <exception>

#include "engine/DeferredRelease.h"
#include "engine/EventLoop.h"

namespace engine {

namespace {

// Every live clip in the order made. A destroyed clip leaves a null slot, erased
// once no walk runs, so the step's index walk stays valid.
struct Registry {
    std::vector<MovieClip*> clips;
    std::size_t nulls = 0;
};

// Never destroyed: a clip held class-wide is destroyed while statics are torn down.
Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

void reportScriptError(const char* what) {
    if (auto* loop = EventLoop::current()) {
        loop->reportError(what);
    }
}

}  // namespace

void MovieClip::compactRegistry() {
    auto& r = registry();
    if (r.nulls == 0 || detail::DeferredRelease::walking())
        return;
    std::erase(r.clips, nullptr);
    for (std::size_t i = 0; i < r.clips.size(); ++i)
        r.clips[i]->slot_ = i;
    r.nulls = 0;
}

MovieClip::MovieClip(int totalFrames) {
    setTimeline(totalFrames, {});
    auto& r = registry();
    // Amortised: erase the slots of destroyed clips once they are half the list.
    if (r.nulls * 2 > r.clips.size())
        compactRegistry();
    slot_ = r.clips.size();
    r.clips.push_back(this);
}

MovieClip::~MovieClip() {
    auto& r = registry();
    if (slot_ < r.clips.size() && r.clips[slot_] == this) {
        r.clips[slot_] = nullptr;
        ++r.nulls;
    }
    // One of them may be running.
    if (detail::DeferredRelease::walking())
        for (auto& script : scripts_)
            detail::DeferredRelease::release(std::move(script));
}

void MovieClip::setTimeline(int totalFrames, const std::vector<int>& stopFrames) {
    total_ = std::max(1, totalFrames);
    current_ = std::min(current_, total_);
    stops_.assign(static_cast<std::size_t>(total_) + 1, false);
    for (int f : stopFrames)
        if (f >= 1 && f <= total_)
            stops_[static_cast<std::size_t>(f)] = true;
}

bool MovieClip::isStopFrame(int frame) const {
    return frame >= 1 && frame <= total_ && stops_[static_cast<std::size_t>(frame)];
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1)
        return;
    const auto at = static_cast<std::size_t>(frame);
    if (scripts_.size() <= at)
        scripts_.resize(at + 1);
    auto replaced = std::move(scripts_[at]);
    if (script)
        scripts_[at] = std::make_unique<std::function<void()>>(std::move(script));
    // It may be the one running.
    detail::DeferredRelease::release(std::move(replaced));
}

int MovieClip::clamp(int frame) const {
    return std::clamp(frame, 1, total_);
}

void MovieClip::enter(int frame) {
    entered_ = true;
    current_ = frame;
    if (isStopFrame(frame))
        playing_ = false;
    const auto at = static_cast<std::size_t>(frame);
    if (at < scripts_.size() && scripts_[at]) {
        // A walk: the script may replace itself or destroy the clip; nothing of the
        // clip is read once it returns.
        detail::DeferredRelease::Walk walk;
        std::function<void()>& script = *scripts_[at];
        script();
    }
}

void MovieClip::enterFirstFrame() {
    if (entered_)
        return;
    enter(1);
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    frame = clamp(frame);
    if (frame != current_)
        enter(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    frame = clamp(frame);
    if (frame != current_)
        enter(frame);
}

void MovieClip::advance() {
    const int next = current_ >= total_ ? 1 : current_ + 1;
    if (next != current_)
        enter(next);
}

void MovieClip::advancePlayingClips() {
    auto& r = registry();
    const std::size_t n = r.clips.size();
    {
        detail::DeferredRelease::Walk walk;
        for (std::size_t i = 0; i < n; ++i) {
            MovieClip* clip = r.clips[i];
            if (clip == nullptr || !clip->playing_)
                continue;
            // Keep the clip alive through its own script.
            auto guard = clip->retain();
            try {
                clip->advance();
            } catch (const std::exception& e) {
                reportScriptError(e.what());
            } catch (...) {
                reportScriptError("unknown exception");
            }
        }
    }
    compactRegistry();
}

std::size_t MovieClip::liveClipCount() {
    const auto& r = registry();
    return r.clips.size() - r.nulls;
}

}  // namespace engine
