/*
 * Turns scripted input into calls on the runtime's loop, stage and application. Input by path is
 * resolved by find, checked against hit-testing in pointerOn, and then takes the same way as input
 * by coordinates: through press or release to pointerAt, which hands it to the stage. The driver
 * keeps one pointer position and one down flag across calls, so a press has to be followed by a
 * release before the next press.
 */
#include "engine/HeadlessDriver.h"

#include "engine/EventLoop.h"
#include "engine/Keyboard.h"
#include "engine/MouseEvent.h"

namespace engine {

namespace {

std::string describe(const Point& p) {
    return "(" + numberField("x", p.x) + ", " + numberField("y", p.y) + ")";
}

}  // namespace

// Walks the children from last to first and adds a match before looking inside it, which gives the
// topmost-first order. The search goes on below a match, so a child with the same name as its
// parent counts as a second object. Matches are appended; what `out` already holds stays.
void HeadlessDriver::collectNamed(const DisplayObjectContainer& c, std::string_view name,
                                  std::vector<std::shared_ptr<DisplayObject>>& out) {
    const auto& list = c.children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->name() == name)
            out.push_back(*it);
        if (const auto* sub = (*it)->asContainer())
            collectNamed(*sub, name, out);
    }
}

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Runtime::require()) {}

HeadlessDriver::HeadlessDriver(Runtime& runtime) : rt_(runtime) {}

int HeadlessDriver::tick(int n) {
    int passed = 0;
    // A tick that passes no frame is still run, only not counted; n of zero or less runs nothing.
    for (int i = 0; i < n; ++i)
        if (rt_.loop().tick())
            ++passed;
    return passed;
}

void HeadlessDriver::post(std::function<void()> task) {
    rt_.loop().post(std::move(task));
}

std::shared_ptr<DisplayObject> HeadlessDriver::pointerAt(const char* type, Point at) {
    // Stored before delivery, so a listener that asks for the pointer during the event gets the
    // new position.
    pointer_ = at;
    return rt_.stage().deliverPointer(type, at);
}

std::shared_ptr<DisplayObject> HeadlessDriver::press(Point at) {
    if (down_)
        throw DriverError("press at " + describe(at) + ": the pointer is already down");
    down_ = true;
    return pointerAt(MouseEvent::MOUSE_DOWN, at);
}

std::shared_ptr<DisplayObject> HeadlessDriver::move(Point to) {
    return pointerAt(MouseEvent::MOUSE_MOVE, to);
}

std::shared_ptr<DisplayObject> HeadlessDriver::release(Point at) {
    // The flag is cleared without being checked: a release while the pointer is up is delivered
    // all the same.
    down_ = false;
    return pointerAt(MouseEvent::MOUSE_UP, at);
}

std::shared_ptr<DisplayObject> HeadlessDriver::release() {
    return release(pointer_);
}

std::shared_ptr<DisplayObject> HeadlessDriver::moveBy(double dx, double dy) {
    return move({pointer_.x + dx, pointer_.y + dy});
}

std::shared_ptr<DisplayObject> HeadlessDriver::find(std::string_view path,
                                                    const DisplayObjectContainer* root) const {
    if (root == nullptr)
        root = &rt_.stage();
    // For "btn_setngs.sound1" the dot is at 10, so `first` is "btn_setngs" and "sound1" is left
    // for findByPath. Without a dot, substr up to npos takes the whole path.
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    std::vector<std::shared_ptr<DisplayObject>> found;
    collectNamed(*root, first, found);
    if (found.empty())
        throw DriverError("no object named '" + std::string(first) + "' under '" + root->path() +
                          "'");
    if (found.size() > 1) {
        std::string msg =
            "path '" + std::string(path) + "' is ambiguous: '" + std::string(first) + "' is";
        for (const auto& f : found)
            msg += " " + f->path();
        throw DriverError(msg);
    }
    if (dot == std::string_view::npos)
        return found.front();
    // An object that is no container cannot have the child, and ends in the same error as a
    // missing one.
    const auto* c = found.front()->asContainer();
    auto rest = c != nullptr ? c->findByPath(path.substr(dot + 1)) : nullptr;
    if (!rest)
        throw DriverError("no child '" + std::string(path.substr(dot + 1)) + "' in '" +
                          found.front()->path() + "'");
    return rest;
}

std::shared_ptr<DisplayObject> HeadlessDriver::pointerOn(const char* type, std::string_view path,
                                                         const DisplayObjectContainer* root) {
    auto object = find(path, root);
    // A root given by the caller may itself be off the stage, where its objects can be found but
    // not hit.
    if (object->stage() != &rt_.stage())
        throw DriverError("'" + object->path() + "' is not on the stage");
    const Point at = object->centre();
    DisplayObject& target = rt_.stage().objectUnderPoint(at);
    const auto* asContainer = object->asContainer();
    // A hit on a descendant counts too, so a container can be pressed through a child that covers
    // its centre.
    const bool inside =
        &target == object.get() || (asContainer != nullptr && asContainer->contains(&target));
    if (!inside) {
        throw DriverError(std::string(type) + " on '" + object->path() + "' at " + describe(at) +
                          " would go to '" + target.path() + "'");
    }
    // Compared as string_view, by content; two const char pointers would be compared by address.
    // Any type but MOUSE_DOWN becomes a release.
    return std::string_view(type) == MouseEvent::MOUSE_DOWN ? press(at) : release(at);
}

std::shared_ptr<DisplayObject> HeadlessDriver::pressOn(std::string_view path,
                                                       const DisplayObjectContainer* root) {
    return pointerOn(MouseEvent::MOUSE_DOWN, path, root);
}

std::shared_ptr<DisplayObject> HeadlessDriver::releaseOn(std::string_view path,
                                                         const DisplayObjectContainer* root) {
    return pointerOn(MouseEvent::MOUSE_UP, path, root);
}

void HeadlessDriver::tapOn(std::string_view path, const DisplayObjectContainer* root) {
    pressOn(path, root);
    // The path is resolved again after the press. If a press listener moved the object, the
    // release goes to its new centre; if it removed or covered it, this throws and the pointer
    // stays down.
    releaseOn(path, root);
}

bool HeadlessDriver::keyDown(std::uint32_t keyCode) {
    return rt_.application().dispatchKeyDown(keyCode);
}

bool HeadlessDriver::back() {
    return keyDown(Keyboard::BACK);
}

void HeadlessDriver::activate() {
    rt_.application().dispatchEvent(Event(Event::ACTIVATE));
    rt_.stage().dispatchEvent(Event(Event::ACTIVATE));
}

void HeadlessDriver::deactivate() {
    rt_.application().dispatchEvent(Event(Event::DEACTIVATE));
    rt_.stage().dispatchEvent(Event(Event::DEACTIVATE));
}

void HeadlessDriver::invoke(std::string reason, std::optional<std::vector<std::string>> arguments) {
    rt_.application().dispatchInvoke(std::move(reason), std::move(arguments));
}

// The list belongs to the driver and grows with each traced line, so the reference is good only
// while the driver lives. Calling again keeps the lines collected so far.
const std::vector<std::string>& HeadlessDriver::recordTrace() {
    // The sink outlives the driver (a world drops its driver before its runtime):
    // once the lines have gone it prints, as the loop does without a sink.
    rt_.loop().setTraceSink([lines = std::weak_ptr(trace_)](std::string_view line) {
        if (auto kept = lines.lock())
            kept->emplace_back(line);
        else
            printTrace(line);
    });
    return *trace_;
}

}  // namespace engine
