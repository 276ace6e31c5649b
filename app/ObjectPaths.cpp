/*
 * Resolves dotted script paths to live display objects, and writes objects back as paths, by
 * walking the display tree around one root. Resolving goes through lookup(), which returns either
 * an object or the reason there is none; find() drops that reason and require() throws it. A name
 * that fits several objects throws from lookup() itself, so both callers pass it on. Its message
 * is built from describe(), with place() adding child positions where the paths read the same.
 * Nothing found is cached: aliases and positions are worked out anew on each call, since the tree
 * changes as the game runs.
 */
#include "app/ObjectPaths.h"

#include <algorithm>

#include "engine/HeadlessDriver.h"
#include "engine/InputQuote.h"
#include "engine/MovieClip.h"
#include "engine/Stage.h"
#include "game/game77.h"
#include "game/levels/AllLevels.h"
#include "game/levels/NadpisiNaUrovne.h"
#include "game/screens/KMR_Universe.h"
#include "game/screens/MainMenu.h"
#include "game/screens/PromezMenu.h"

namespace app {

using engine::DisplayObject;
using engine::DisplayObjectContainer;
using engine::InputQuote;

namespace {

// Names the display list gives by itself ("instance78") change with the route.
bool generatedName(const std::string& name) {
    constexpr std::string_view prefix = "instance";
    // At least one digit must follow the prefix: "instance78" is generated, while "instance" and
    // "instance7a" are taken as given names.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The result has at least one entry, which lookup() relies on when it reads names[0].
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        // With no dot left the count is npos less `start`, still far past the end, and substr()
        // cuts it to the rest of the path.
        out.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos)
            return out;
        start = dot + 1;
    }
}

// Calls the getter `get` on `owner`, or gives null when the owner does not exist, so that
// aliased() need not test each screen before asking for its clip.
template <class T>
std::shared_ptr<DisplayObject> clipOf(const std::shared_ptr<T>& owner,
                                      const std::shared_ptr<engine::MovieClip>& (T::*get)() const) {
    if (!owner)
        return nullptr;
    return ((*owner).*get)();
}

}  // namespace

// A null root is accepted: lookup() then answers that there is no game, and no alias resolves.
ObjectPaths::ObjectPaths(std::shared_ptr<DisplayObjectContainer> root) : root_(std::move(root)) {}

const std::vector<std::string>& ObjectPaths::aliases() {
    static const std::vector<std::string> names = {"%level", "%between", "%dialog", "%overlay",
                                                   "%menu",  "%title",   "%select"};
    return names;
}

std::shared_ptr<DisplayObject> ObjectPaths::aliased(std::string_view alias) const {
    // Aliases exist only when the root is the game itself; under another container each of them
    // counts as not shown.
    const auto* g = dynamic_cast<const game::game77*>(root_.get());
    if (g == nullptr)
        return nullptr;
    std::shared_ptr<DisplayObject> o;
    if (alias == "%level") {
        o = clipOf(g->level(), &game::levels::AllLevels::picture);
    } else if (alias == "%between") {
        if (g->promezMenu())
            o = g->promezMenu()->table;
    } else if (alias == "%dialog") {
        o = g->dialog();
    } else if (alias == "%overlay") {
        o = clipOf(g->universe(), &game::screens::KMR_Universe::overlayClip);
    } else if (alias == "%menu") {
        o = clipOf(g->gameMenu(), &game::levels::NadpisiNaUrovne::menuClip);
    } else if (alias == "%title") {
        o = clipOf(g->mainMenu(), &game::screens::MainMenu::titleClip);
    } else if (alias == "%select") {
        o = clipOf(g->mainMenu(), &game::screens::MainMenu::selectClip);
    }
    // The game may still hold an object that is off the display list; only one under the root
    // counts as shown. An unknown alias leaves `o` null and ends here too.
    return o && underRoot(*o) ? o : nullptr;
}

// Looks at ancestors only, so the root does not count as being under itself.
bool ObjectPaths::underRoot(const DisplayObject& o) const {
    for (const DisplayObject* p = o.parent(); p != nullptr; p = p->parent())
        if (p == root_.get())
            return true;
    return false;
}

// Layers are the root's direct children counted from 1: layer 1 is child 0. A child that is not a
// container gives null, as a number out of range does.
std::shared_ptr<DisplayObjectContainer> ObjectPaths::layer(int n) const {
    if (!root_ || n < 1 || root_->numChildren() < static_cast<std::size_t>(n))
        return nullptr;
    return std::dynamic_pointer_cast<DisplayObjectContainer>(
        root_->getChildAt(static_cast<std::size_t>(n - 1)));
}

ObjectPaths::Lookup ObjectPaths::lookup(const Target& t, int line) const {
    if (!root_)
        return {nullptr, "there is no game"};
    std::shared_ptr<DisplayObjectContainer> base = root_;
    // A layer of zero or less means that the target named none, and the search covers the whole
    // game.
    if (t.layer > 0) {
        base = layer(t.layer);
        if (!base)
            return {nullptr, "the game has no layer " + std::to_string(t.layer)};
    }
    const auto names = split(t.path);
    // Builds the error and returns it; the callers throw it.
    auto ambiguous = [&](const std::string& name,
                         const std::vector<std::shared_ptr<DisplayObject>>& found) {
        // When the ambiguous name is the whole target, "it" avoids quoting the same text twice.
        std::string msg = InputQuote::quoted(t.text()) + " is ambiguous: " +
                          (name == t.text() ? std::string("it") : InputQuote::quoted(name)) +
                          " names";
        std::vector<std::string> names;
        for (const auto& o : found)
            names.push_back(describe(*o));
        // Objects of one path (siblings of one name) by their place under the parent;
        // when the parents share a path too (children of twin boxes), by theirs as well.
        std::vector<std::string> texts = names;
        // Each pass describes the places one parent further up until the texts differ. Two
        // children "a" of 1:box differ at once, as child 1 and child 2 of 1:box. The first
        // children of twin boxes both read "child 1 of 1:box", and the second pass adds "(child 1
        // of layer 1)" and "(child 2 of layer 1)".
        for (int steps = 1;; ++steps) {
            bool placedFurther = false;
            for (std::size_t i = 0; i < found.size(); ++i) {
                // Tested on the bare names, not on the texts: an object that needed a place keeps
                // it in later passes, and one with a path of its own never gets one.
                if (std::count(names.begin(), names.end(), names[i]) < 2)
                    continue;
                std::string text = names[i] + " (" + place(*found[i], steps) + ")";
                placedFurther = placedFurther || text != texts[i];
                texts[i] = std::move(text);
            }
            const bool repeated = std::any_of(texts.begin(), texts.end(), [&](const auto& s) {
                return std::count(texts.begin(), texts.end(), s) > 1;
            });
            // The second condition ends the loop when a further step changes no text, because
            // place() has reached a layer or the stage; without it, texts that stay equal would
            // loop forever.
            if (!repeated || !placedFurther)
                break;
        }
        for (std::size_t i = 0; i < found.size(); ++i)
            msg += (i == 0 ? " " : i + 1 == found.size() ? " and " : ", ") + texts[i];
        return ScriptError(line, msg);
    };
    // Finds the single object of that name under a container: none is returned as a reason,
    // several are thrown as ambiguous.
    auto anywhere = [&](const DisplayObjectContainer& under, const std::string& name) -> Lookup {
        std::vector<std::shared_ptr<DisplayObject>> found;
        engine::HeadlessDriver::collectNamed(under, name, found);
        if (found.empty()) {
            const std::string where = &under == root_.get() ? "the game"
                                      : &under == base.get() && t.layer > 0
                                          ? "layer " + std::to_string(t.layer)
                                          : describe(under);
            return {nullptr, "no object named " + InputQuote::quoted(name) + " under " + where};
        }
        if (found.size() > 1)
            throw ambiguous(name, found);
        return {found.front(), {}};
    };

    std::shared_ptr<DisplayObject> current;
    std::size_t next = 0;
    if (names[0].front() == '%') {
        current = aliased(names[0]);
        if (!current)
            return {nullptr, names[0] + " is not shown"};
        // An alias finds its object without regard to the layer, so a layer given as well can only
        // confirm it or make it missing.
        if (t.layer > 0 && !base->contains(current.get()))
            return {nullptr, names[0] + " is not on layer " + std::to_string(t.layer)};
        // `next` is the index of the first name not yet resolved. For "%level.a.b", "a" is looked
        // for anywhere under the level's picture, `next` becomes 2, and the loop below takes "b"
        // as a direct child.
        next = 1;
        if (next < names.size()) {
            const auto* c = current->asContainer();
            if (c == nullptr)
                return {nullptr, names[0] + " holds no objects"};
            auto l = anywhere(*c, names[next]);
            if (!l.found)
                return l;
            current = l.found;
            next = 2;
        }
    } else {
        auto l = anywhere(*base, names[0]);
        if (!l.found)
            return l;
        current = l.found;
        next = 1;
    }
    for (; next < names.size(); ++next) {
        const auto* c = current->asContainer();
        std::vector<std::shared_ptr<DisplayObject>> found;
        // An object that is no container leaves `found` empty, and is reported like a container
        // without such a child.
        if (c != nullptr)
            for (const auto& child : c->children())
                if (child->name() == names[next])
                    found.push_back(child);
        if (found.empty())
            return {nullptr,
                    "no child " + InputQuote::quoted(names[next]) + " in " + describe(*current)};
        if (found.size() > 1)
            throw ambiguous(names[next], found);
        current = found.front();
    }
    return {current, {}};
}

std::shared_ptr<DisplayObject> ObjectPaths::find(const Target& t, int line) const {
    return lookup(t, line).found;
}

std::shared_ptr<DisplayObject> ObjectPaths::require(const Target& t, int line) const {
    auto l = lookup(t, line);
    if (!l.found)
        throw NoSuchObject(line, l.missing);
    return l.found;
}

// Compares identity, not names. An alias that is not shown resolves to null and so matches no
// object.
std::string ObjectPaths::aliasOf(const DisplayObject& o) const {
    for (const auto& a : aliases())
        if (aliased(a).get() == &o)
            return a;
    return "";
}

// Positions are counted from 1, as layers are. Each recursion uses up one of `steps`, which bounds
// how far up the text reaches.
std::string ObjectPaths::place(const DisplayObject& o, int steps) const {
    const auto* parent = o.parent();
    if (parent == nullptr)
        return describe(o);
    std::string text =
        "child " + std::to_string(parent->getChildIndex(&o) + 1) + " of " + describe(*parent);
    // A layer or the stage names one object already.
    if (steps > 1 && parent != root_.get() && parent->parent() != nullptr &&
        parent->parent() != root_.get())
        text += " (" + place(*parent, steps - 1) + ")";
    return text;
}

// Walks up from the object, collecting names from the innermost outwards, until something fixes
// the start of the path: a layer, an alias or the stage.
std::string ObjectPaths::describe(const DisplayObject& o) const {
    if (&o == root_.get())
        return "game";
    std::vector<std::string> parts;
    std::string prefix;
    for (const DisplayObject* e = &o; e != nullptr; e = e->parent()) {
        // Without the test of `root_`, a null root would equal the missing parent of a detached
        // object, and the index would be asked of a null root.
        if (e->parent() == root_.get() && root_) {
            const std::size_t index = root_->getChildIndex(e) + 1;
            // No parts yet means that the object is itself the layer; otherwise the layer's number
            // stands in place of its name.
            if (parts.empty())
                return "layer " + std::to_string(index);
            prefix = std::to_string(index) + ":";
            break;
        }
        // Tested after the layer, so a layer that also has an alias is written by its number. The
        // nearest aliased ancestor ends the walk.
        if (prefix = aliasOf(*e); !prefix.empty())
            break;
        const auto* clip = dynamic_cast<const engine::MovieClip*>(e);
        if (generatedName(e->name()) && clip != nullptr && !clip->symbolName().empty())
            parts.push_back("(" + clip->symbolName() + ")");
        else
            parts.push_back(InputQuote::bounded(e->name()));
        // An object outside the root's tree ends here; one with no parent gets the same prefix as
        // one directly on the stage.
        if (e->parent() == nullptr || dynamic_cast<const engine::Stage*>(e->parent()) != nullptr) {
            prefix = "stage:";
            break;
        }
    }
    std::string out = prefix;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        // A prefix ending in a colon takes no dot: "1:" with "alllevels" and "lev1" gives
        // "1:alllevels.lev1", while "%between" with "next" gives "%between.next".
        if (!out.empty() && out.back() != ':')
            out += '.';
        out += *it;
    }
    return out;
}

}  // namespace app
