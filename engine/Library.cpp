/*
 * Turns JSON clip manifests into a table of symbols and builds trees of display objects from them.
 * Manifest text is parsed field by field into ClipSymbol records, which enter symbols_ only after
 * check() has passed them. validate() then follows the references between symbols; these may cross
 * files, so it belongs after the last load. create() looks a symbol up and build() recurses
 * through its children, taking a clip's class from factories_, where it must be registered before
 * the clip is created.
 */
#include "engine/Library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/InputQuote.h"
#include "engine/Json.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

namespace engine {

namespace {

using nlohmann::json;

// Deep enough for any real art; deeper means a symbol contains itself.
constexpr int kMaxDepth = 64;
// Bounds of a manifest's numbers, far beyond any real art (a stage is 1280 x 720,
// the longest clip 48 frames); checked before a number is used.
constexpr int kMaxFrames = 10000;
constexpr double kMaxCoordinate = 100000;

// Callers use the checked value right after their test, so this must not return. The place grows
// from outside in, as in "a.json: symbol 'Door': child 'knob': 'x' must be a number".
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw LibraryError(where + ": " + what);
}

// An unknown key is an error, so that a misspelt setting is reported and does not silently leave
// its default in force.
void checkKeys(const json& obj, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    for (const auto& [key, value] : obj.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(where, "unknown key " + InputQuote::quoted(key));
    }
}

// A number from `low` to `high`.
double number(const json& obj, const char* key, double fallback, double low, double high,
              const std::string& where) {
    // Only an absent key gives the fallback, which is not range-checked. A key that is present
    // with null or another type is an error.
    auto it = obj.find(key);
    if (it == obj.end())
        return fallback;
    if (!it->is_number())
        fail(where, std::string("'") + key + "' must be a number");
    const double d = it->get<double>();
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too.
    if (!(d >= low && d <= high))
        fail(where, std::string("'") + key + "' must be from " + numberToString(low) + " to " +
                        numberToString(high) + ", not " + numberToString(d));
    return d;
}

double coordinate(const json& obj, const char* key, const std::string& where) {
    return number(obj, key, 0, -kMaxCoordinate, kMaxCoordinate, where);
}

double size(const json& obj, const char* key, const std::string& where) {
    return number(obj, key, 0, 0, kMaxCoordinate, where);
}

bool flag(const json& obj, const char* key, bool fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return fallback;
    if (!it->is_boolean())
        fail(where, std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

// An absent key and an empty text look the same to the caller. Where a text is required, as for a
// child's name or symbol, check() refuses the empty one later.
std::string text(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end())
        return {};
    if (!it->is_string())
        fail(where, std::string("'") + key + "' must be a text");
    return it->get<std::string>();
}

ClipSymbol::Child parseChild(const json& c, const std::string& where) {
    if (!c.is_object())
        fail(where, "a child must be an object");
    checkKeys(c,
              {"name", "symbol", "text", "container", "x", "y", "width", "height", "mouse",
               "mouseChildren", "visible"},
              where);
    ClipSymbol::Child child;
    child.name = text(c, "name", where);
    // The name is read first so that later messages can tell which child is meant; a missing name
    // shows as '' here.
    const std::string at = where + ": child " + InputQuote::quoted(child.name);
    // Presence is counted, not value: "symbol" together with "text" gives 2, none of the three
    // gives 0, and both are refused.
    const int kinds =
        int(c.contains("symbol")) + int(c.contains("text")) + int(c.contains("container"));
    if (kinds != 1)
        fail(at, "give exactly one of \"symbol\", \"text\" or \"container\"");
    if (c.contains("symbol")) {
        child.kind = ClipSymbol::Child::Kind::Symbol;
        child.symbol = text(c, "symbol", at);
    } else if (c.contains("text")) {
        child.kind = ClipSymbol::Child::Kind::Text;
        child.text = text(c, "text", at);
    } else {
        // "container": false was counted as a kind above but describes nothing, so it is refused
        // here.
        if (!flag(c, "container", false, at))
            fail(at, "\"container\" must be true");
        child.kind = ClipSymbol::Child::Kind::Container;
    }
    child.x = coordinate(c, "x", at);
    child.y = coordinate(c, "y", at);
    // The optional settings stay unset when the key is absent, which build() reads as "keep what
    // the symbol says". Storing a default of 0 would wipe out the symbol's own size.
    if (c.contains("width"))
        child.width = size(c, "width", at);
    if (c.contains("height"))
        child.height = size(c, "height", at);
    if (c.contains("mouse"))
        child.mouseEnabled = flag(c, "mouse", true, at);
    if (c.contains("mouseChildren"))
        child.mouseChildren = flag(c, "mouseChildren", true, at);
    child.visible = flag(c, "visible", true, at);
    return child;
}

ClipSymbol parseSymbol(const std::string& name, const json& s, const std::string& source) {
    const std::string where = source + ": symbol " + InputQuote::quoted(name);
    if (!s.is_object())
        fail(where, "a symbol must be an object");
    checkKeys(
        s,
        {"frames", "stops", "width", "height", "mouse", "mouseChildren", "behaviour", "children"},
        where);
    ClipSymbol sym;
    sym.name = name;
    sym.source = source;
    // Checked as a real before it becomes an int: a cast out of range is undefined.
    const double frames = number(s, "frames", 1, -HUGE_VAL, HUGE_VAL, where);
    // 2.5 is truncated to 2 and refused, while 2.0 passes as 2. number() was given an unbounded
    // range so that the tests here can word their own messages.
    if (frames != std::trunc(frames))
        fail(where, "'frames' must be a whole number");
    if (frames < 1)
        fail(where, "'frames' must be 1 or more");
    if (frames > kMaxFrames)
        fail(where, "'frames' must be at most " + std::to_string(kMaxFrames));
    sym.frames = static_cast<int>(frames);
    if (auto it = s.find("stops"); it != s.end()) {
        // "all" is spelled out as a list: 3 frames give the stops 1, 2 and 3. The frame count must
        // therefore be known before the stops are read.
        if (it->is_string() && it->get<std::string>() == "all") {
            for (int f = 1; f <= sym.frames; ++f)
                sym.stops.push_back(f);
        } else if (it->is_array()) {
            for (const auto& f : *it) {
                // Stricter than the frame count: a stop written 2.0 is refused although it is
                // whole.
                if (!f.is_number_integer())
                    fail(where, "'stops' must list whole frame numbers");
                // Compared as a real so that a number too large for an int is refused before the
                // cast.
                const double stop = f.get<double>();
                if (stop < 1 || stop > sym.frames)
                    fail(where, "stop frame " + numberToString(stop) + " is outside 1.." +
                                    std::to_string(sym.frames));
                sym.stops.push_back(static_cast<int>(stop));
            }
        } else {
            fail(where, "'stops' must be a list of frames or \"all\"");
        }
    }
    sym.width = size(s, "width", where);
    sym.height = size(s, "height", where);
    sym.mouseEnabled = flag(s, "mouse", true, where);
    sym.mouseChildren = flag(s, "mouseChildren", true, where);
    sym.behaviour = text(s, "behaviour", where);
    if (auto it = s.find("children"); it != s.end()) {
        if (!it->is_array())
            fail(where, "'children' must be a list");
        // List order is kept, and build() adds the children in that order.
        for (const auto& c : *it)
            sym.children.push_back(parseChild(c, where));
    }
    return sym;
}

// The manifest's JSON. The messages of our own parser quote the input bounded and
// escaped, where the library's quote it whole.
json parseManifest(std::string_view text, const std::string& source) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        std::string why;
        // The text is parsed a second time just to get this message. Plain json is the library's
        // type here, hence the full name. Should our parser accept the text, the library's own
        // message is used, bounded.
        if (::engine::json::tryParse(text, &why))
            why = InputQuote::bounded(e.what());
        fail(source, "not valid JSON: " + why);
    }
}

}  // namespace

// An empty library is current at once. Nothing validates symbols added later, so a bad reference
// among them shows in build() unless validate() is called.
Library::Library() {
    instance_.enter();
}

// Current only once every manifest is in: a throw leaves it never current.
Library::Library(const std::filesystem::path& clipsFolder) {
    loadFolder(clipsFolder);
    // Runs after the whole folder is loaded because a symbol may refer to one from a file that
    // sorts later.
    validate();
    instance_.enter();
}

Library::~Library() = default;

Library* Library::current() {
    return CurrentInstance<Library>::current();
}

// For callers that cannot go on without a library. The logic_error marks a mistake in the
// program's set-up, unlike the LibraryError for bad clip data.
Library& Library::require() {
    Library* library = current();
    if (library == nullptr)
        throw std::logic_error("no Library is current");
    return *library;
}

std::filesystem::path Library::defaultClipsFolder() {
    return std::filesystem::path(G77_ASSETS_DIR) / "clips";
}

void Library::loadFolder(const std::filesystem::path& folder) {
    // With an error code the test answers false for a missing or unreadable folder, so the caller
    // gets a LibraryError and no filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw LibraryError("clip folder not found: " + folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the load order the same on each run, and with
    // it which of two files is blamed for a symbol defined twice.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        loadManifestFile(f);
}

void Library::loadManifestFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw LibraryError("cannot read clip manifest " + file.string());
    std::stringstream ss;
    ss << in.rdbuf();
    // Only the file name becomes the source shown in messages, without the folder.
    loadManifestText(ss.str(), file.filename().string());
}

void Library::loadManifestText(std::string_view textIn, const std::string& source) {
    const auto doc = parseManifest(textIn, source);
    if (!doc.is_object())
        fail(source, "a manifest must be an object");
    checkKeys(doc, {"symbols"}, source);
    auto it = doc.find("symbols");
    if (it == doc.end() || !it->is_object())
        fail(source, "'symbols' must be an object");
    // All or nothing: every symbol is checked before the first is added, so a
    // faulty manifest leaves the library as it was.
    std::vector<ClipSymbol> parsed;
    for (const auto& [name, def] : it->items())
        parsed.push_back(parseSymbol(name, def, source));
    // Checks against the table as it stood before this manifest. Names within the manifest cannot
    // clash because they come from the keys of one JSON object.
    for (const auto& s : parsed) {
        if (auto known = symbols_.find(s.name); known != symbols_.end())
            fail(source, "symbol '" + s.name + "' is already defined in " + known->second.source);
        check(s);
    }
    for (auto& s : parsed) {
        // The key is copied out first: s is moved in the same call, and reading s.name there could
        // find it already emptied.
        std::string name = s.name;
        symbols_.emplace(std::move(name), std::move(s));
    }
}

// References to other symbols are not resolved here, so symbols may be added in any order;
// validate() or build() finds a missing one.
void Library::addSymbol(ClipSymbol s) {
    check(s);
    std::string name = s.name;
    symbols_.emplace(std::move(name), std::move(s));
}

// Holds the rules that need no other symbol's content. Frame and stop bounds are tested again
// because addSymbol() takes records that never went through parseSymbol().
void Library::check(const ClipSymbol& s) const {
    const std::string where = (s.source.empty() ? std::string("symbol") : s.source + ": symbol") +
                              " " + InputQuote::quoted(s.name);
    if (s.name.empty())
        fail(where, "a symbol needs a name");
    if (auto known = symbols_.find(s.name); known != symbols_.end())
        fail(where, "already defined" +
                        (known->second.source.empty() ? "" : " in " + known->second.source));
    if (s.frames < 1)
        fail(where, "'frames' must be 1 or more");
    if (s.frames > kMaxFrames)
        fail(where, "'frames' must be at most " + std::to_string(kMaxFrames));
    for (int f : s.stops)
        if (f < 1 || f > s.frames)
            fail(where,
                 "stop frame " + std::to_string(f) + " is outside 1.." + std::to_string(s.frames));
    std::set<std::string, std::less<>> names;
    for (const auto& c : s.children) {
        if (c.name.empty())
            fail(where, "every child needs a name");
        // insert() reports false for a name already in the set, so the second of two equal names
        // is the one that fails.
        if (!names.insert(c.name).second)
            fail(where, "two children are named " + InputQuote::quoted(c.name));
        if (c.kind == ClipSymbol::Child::Kind::Symbol && c.symbol.empty())
            fail(where, "child " + InputQuote::quoted(c.name) + " names no symbol");
    }
}

bool Library::hasSymbol(std::string_view name) const {
    return symbols_.contains(name);
}

const ClipSymbol* Library::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

// Throws at the first reference that is unknown or leads back to a symbol on the path. For A
// holding B holding A, the path is A, B when B's child A is met, and that fails.
void Library::validate() const {
    // Depth-first over symbol references, with the symbols on the current path.
    std::set<std::string, std::less<>> done;
    std::vector<std::string> onPath;
    std::function<void(const ClipSymbol&)> visit = [&](const ClipSymbol& s) {
        // A symbol used in many places is walked once. Without this, symbols that each use the
        // next one twice would double the work at every level.
        if (done.contains(s.name))
            return;
        onPath.push_back(s.name);
        for (const auto& c : s.children) {
            if (c.kind != ClipSymbol::Child::Kind::Symbol)
                continue;
            const ClipSymbol* target = symbol(c.symbol);
            const std::string where = s.source + ": symbol " + InputQuote::quoted(s.name);
            if (target == nullptr)
                fail(where, "child " + InputQuote::quoted(c.name) + " names unknown symbol " +
                                InputQuote::quoted(c.symbol));
            // Must come before the visit: a symbol on the path is not yet in done, so visiting it
            // would recurse without end.
            if (std::find(onPath.begin(), onPath.end(), c.symbol) != onPath.end())
                fail(where, "symbol " + InputQuote::quoted(c.symbol) + " contains itself");
            visit(*target);
        }
        // Taken off the path when its children are finished, so that a sibling may use the same
        // symbol without being taken for a cycle.
        onPath.pop_back();
        done.insert(s.name);
    };
    for (const auto& [name, s] : symbols_)
        visit(s);
}

// The name is either a symbol's or a behaviour's. Registering it again replaces the factory for
// clips created from then on; those already built keep their class.
void Library::registerFactory(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

std::shared_ptr<MovieClip> Library::create(const std::string& name) const {
    const ClipSymbol* s = symbol(name);
    if (s == nullptr)
        throw LibraryError("unknown symbol '" + name + "'");
    return build(*s, 0);
}

std::shared_ptr<MovieClip> Library::build(const ClipSymbol& s, int depth) const {
    // The top clip has depth 0, so depth 64 is still built and 65 throws. This guards libraries
    // filled through addSymbol(), which does not look for cycles.
    if (depth > kMaxDepth)
        throw LibraryError("symbol '" + s.name + "' contains itself");
    std::shared_ptr<MovieClip> clip;
    // A factory under the symbol's own name wins, and its behaviour is then not even looked up. A
    // behaviour without a factory is an error, so a clip never quietly loses its code by becoming
    // a plain MovieClip.
    if (auto f = factories_.find(s.name); f != factories_.end()) {
        clip = f->second();
    } else if (!s.behaviour.empty()) {
        auto b = factories_.find(s.behaviour);
        if (b == factories_.end())
            throw LibraryError("behaviour '" + s.behaviour + "' of symbol '" + s.name +
                               "' is not registered");
        clip = b->second();
    } else {
        clip = std::make_shared<MovieClip>();
    }
    // A factory is outside code and may return null; this stops it before the first use of the
    // clip.
    if (!clip)
        throw LibraryError("the class bound to symbol '" + s.name + "' made no clip");
    clip->setTimeline(s.frames, s.stops);
    clip->setSymbolName(s.name);
    clip->setWidth(s.width);
    clip->setHeight(s.height);
    clip->setMouseEnabled(s.mouseEnabled);
    clip->setMouseChildren(s.mouseChildren);
    for (const auto& c : s.children) {
        std::shared_ptr<DisplayObject> child;
        switch (c.kind) {
            case ClipSymbol::Child::Kind::Symbol: {
                const ClipSymbol* cs = symbol(c.symbol);
                if (cs == nullptr)
                    throw LibraryError("symbol '" + s.name + "': child '" + c.name +
                                       "' names unknown symbol '" + c.symbol + "'");
                // The child comes back finished, with its symbol's size and mouse settings already
                // applied, so the settings below can override them.
                child = build(*cs, depth + 1);
                break;
            }
            case ClipSymbol::Child::Kind::Text: {
                auto t = std::make_shared<TextField>();
                t->setText(c.text);
                child = t;
                break;
            }
            case ClipSymbol::Child::Kind::Container:
                child = std::make_shared<Sprite>();
                break;
        }
        // The instance's own settings over those of its symbol.
        child->setName(c.name);
        child->setX(c.x);
        child->setY(c.y);
        // Only a size the manifest gave is applied: a symbol 40 wide placed without "width" stays
        // 40. Position and visibility belong to the placement alone and are set each time.
        if (c.width)
            child->setWidth(*c.width);
        if (c.height)
            child->setHeight(*c.height);
        child->setVisible(c.visible);
        if (c.mouseEnabled)
            child->setMouseEnabled(*c.mouseEnabled);
        // A child that is not a container has no such switch, so the setting is passed over
        // without an error.
        if (auto* cc = child->asContainer(); cc != nullptr && c.mouseChildren)
            cc->setMouseChildren(*c.mouseChildren);
        clip->addChild(child);
    }
    // Comes last, when timeline, settings and children are in place. A nested symbol does this
    // inside its own build(), before its parent names and positions it.
    clip->enterFirstFrame();
    return clip;
}

}  // namespace engine
