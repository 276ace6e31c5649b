#include "app/Transcript.h"

#include <algorithm>
#include <sstream>

#include "engine/InputQuote.h"
#include "engine/Json.h"
#include "engine/MovieClip.h"
#include "engine/SecretMask.h"
#include "game/AllEvents.h"

namespace app {

Transcript::Transcript(sim::World& world, std::ostream* out) : world_(world), out_(out) {
    world_.loop().setTraceSink([this](std::string_view s) {
        // A check asks only whether some line holds a text: a line seen before adds nothing.
        traces_.record(s);
        line("trace  " + std::string(s));
    });
    world_.sound().setStartObserver([this](const engine::SoundChannel& c) {
        std::ostringstream s;
        s << "sound  " << c.symbol();
        if (c.loops() > 1)
            s << " x" << c.loops();
        if (c.volume() != 1)
            s << " volume " << engine::numberToString(c.volume());
        // A sound started while the game is muted is not heard.
        if (c.known() && c.effectiveVolume() != c.volume())
            s << " heard " << engine::numberToString(c.effectiveVolume());
        line(s.str());
        for (const auto& ch : world_.sound().channels())
            if (ch.get() == &c)
                sounds_.push_back({ch, c.symbol(), c.effectiveVolume()});
    });
    world_.links().setObserver(
        [this](const std::string& url) { line("link   " + engine::SecretMask::text(url)); });
    world_.storageBackend().setObserver([this](const std::string& slot, std::string_view) {
        ++saves_;
        line("save   " + slot);
    });
    world_.storageBackend().setFailureObserver(
        [this](const std::string& slot, const std::string& reason) {
            ++failedSaves_;
            line("save   " + slot + " failed: " + engine::InputQuote::bounded(reason));
            if (saveFailure_)
                saveFailure_(slot, reason);
        });
    world_.loop().setDispatchObserver(
        [this](const engine::Event& e, const engine::EventDispatcher&) {
            if (dynamic_cast<const game::AllEvents*>(&e) != nullptr) {
                ++events_[e.type()];
                line("event  " + e.type());
            }
        });
}

Transcript::~Transcript() {
    world_.loop().setTraceSink(nullptr);
    world_.loop().setDispatchObserver(nullptr);
    world_.sound().setStartObserver(nullptr);
    world_.links().setObserver(nullptr);
    world_.storageBackend().setObserver(nullptr);
    world_.storageBackend().setFailureObserver(nullptr);
}

const std::vector<std::string>& Transcript::kinds() {
    static const std::vector<std::string> k = {"layer",  "event",  "track", "sound",
                                               "link",   "save",   "trace", "key",
                                               "status", "device", "ok",    "dump"};
    return k;
}

int Transcript::events(const std::string& type) const {
    auto it = events_.find(type);
    return it == events_.end() ? 0 : it->second;
}

void Transcript::setRoot(std::shared_ptr<engine::DisplayObjectContainer> root) {
    root_ = std::move(root);
    paths_ = std::make_unique<ObjectPaths>(root_);
    layers_.clear();
}

std::string Transcript::describe(const engine::DisplayObject& o) {
    std::string text;
    if (auto* clip = dynamic_cast<const engine::MovieClip*>(&o);
        clip && !clip->symbolName().empty())
        text = clip->symbolName();
    else
        text = "(object)";
    text += " '" + o.name() + "'";
    return text;
}

std::vector<std::vector<Transcript::Shown>> Transcript::layersNow() const {
    std::vector<std::vector<Shown>> out;
    if (!root_)
        return out;
    for (std::size_t i = 0; i < 3 && i < root_->numChildren(); ++i) {
        auto layer =
            std::dynamic_pointer_cast<engine::DisplayObjectContainer>(root_->getChildAt(i));
        std::vector<Shown> shown;
        if (layer) {
            for (const auto& child : layer->children()) {
                // A root the game makes is shown by its alias, which stays the
                // same whatever route led there, after its generated name.
                std::string text = describe(*child);
                if (const std::string alias = paths_->aliasOf(*child); !alias.empty())
                    text += " " + alias;
                shown.push_back({child, child.get(), std::move(text)});
            }
        }
        out.push_back(std::move(shown));
    }
    return out;
}

void Transcript::poll() {
    auto now = layersNow();
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::vector<Shown> empty;
        const auto& before = i < layers_.size() ? layers_[i] : empty;
        auto has = [](const std::vector<Shown>& v, const Shown& x) {
            return std::any_of(v.begin(), v.end(), [&x](const Shown& s) {
                return s.raw == x.raw && !s.object.expired() && !x.object.expired();
            });
        };
        for (const auto& s : before)
            if (!has(now[i], s))
                line("layer" + std::to_string(i + 1) + " - " + s.text);
        for (const auto& s : now[i])
            if (!has(before, s))
                line("layer" + std::to_string(i + 1) + " + " + s.text);
    }
    layers_ = std::move(now);

    const auto& entries = world_.sdk().analytics().entries();
    // The name and the parameters are masked apart: parameters that hold a
    // secret are then re-written with it masked, and the name stays readable.
    for (; analyticsSeen_ < entries.size(); ++analyticsSeen_) {
        const auto& e = entries[analyticsSeen_];
        line("track  " + engine::SecretMask::text(e.eventName) + " " +
             engine::SecretMask::text(e.paramsText));
    }

    // A sound muted or heard again (the game sets a new channel's volume
    // after starting it), and a sound that stopped.
    std::erase_if(sounds_, [this](Sound& s) {
        auto c = s.channel.lock();
        if (c && c->playing()) {
            if (c->effectiveVolume() != s.heard) {
                s.heard = c->effectiveVolume();
                line("sound ~ " + s.symbol + " heard " + engine::numberToString(s.heard));
            }
            return false;
        }
        line("sound - " + s.symbol);
        return true;
    });
}

void Transcript::line(const std::string& text) {
    std::string kind = text.substr(0, text.find(' '));
    if (kind.rfind("layer", 0) == 0)
        kind = "layer";
    const bool written =
        out_ != nullptr && (only_.empty() || kind == "end" || only_.count(kind) > 0);
    if (!written && !keepLines_)
        return;  // a quiet run builds no line
    // What a line quotes from outside was masked where it was put in; no
    // control byte is written.
    std::string shown = engine::InputQuote::printable(text);
    // Newlines that end the text are its own: the line's end is written after
    // them, and every line of the transcript starts with its frame.
    const std::size_t kept = shown.find_last_not_of('\n') + 1;  // 0 when all are newlines
    const std::size_t newlines = shown.size() - kept;
    shown.resize(kept);
    for (std::size_t i = 0; i < newlines; ++i)
        shown += "\\n";
    std::string full = "[" + std::to_string(world_.loop().frameCount()) + "] " + shown;
    if (written)
        *out_ << full << '\n';
    if (keepLines_)
        lines_.push_back(std::move(full));
}

}  // namespace app
