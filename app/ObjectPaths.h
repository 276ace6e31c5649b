#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Script.h"
#include "engine/DisplayObjectContainer.h"

namespace app {

// Finds the objects that script paths name under the game's root, and names
// objects back in the same terms for messages.
//
// A path is dotted instance names: the first is looked for anywhere under the
// root (or the target's layer), each further one is a direct child. Its first
// name may be an alias of a root the game makes, which stays the same whatever
// route led there: %level (the current level's picture), %between (the
// between-levels screen), %dialog (the confirm dialog), %overlay (the series
// overlay), %menu (the in-level menu), %title and %select (the menu's two
// screens). After an alias, the next name is looked for anywhere under it.
//
// A name that fits more than one object, at any step, is an error naming every
// candidate (siblings of one name with their place under the parent); generated
// names ("instance78") are shown as the object's symbol instead.
class ObjectPaths {
public:
    explicit ObjectPaths(std::shared_ptr<engine::DisplayObjectContainer> root);

    // Every alias, in the order above.
    static const std::vector<std::string>& aliases();

    // The object the target names, or null when there is none (an alias whose
    // root is not shown, a name that nothing has). Throws ScriptError when a
    // name fits several objects.
    std::shared_ptr<engine::DisplayObject> find(const Target& t, int line) const;
    // The same; throws NoSuchObject when there is none.
    std::shared_ptr<engine::DisplayObject> require(const Target& t, int line) const;

    // The alias that names the object now ("%level"), or "" when none does.
    std::string aliasOf(const engine::DisplayObject& o) const;

    // The object in script terms: "%between.next", "1:alllevels.lev1",
    // "%level.(lvl_hint)" for a generated name; "game" for the root.
    std::string describe(const engine::DisplayObject& o) const;

private:
    struct Lookup {
        std::shared_ptr<engine::DisplayObject> found;
        std::string missing;  // why nothing was found
    };
    Lookup lookup(const Target& t, int line) const;
    // The root an alias stands for now, or null when it is not shown.
    std::shared_ptr<engine::DisplayObject> aliased(std::string_view alias) const;
    std::shared_ptr<engine::DisplayObjectContainer> layer(int n) const;
    bool underRoot(const engine::DisplayObject& o) const;
    // Where the object is among its parent's children, and so on `steps` parents up:
    // "child 1 of 1:box (child 2 of layer 1)".
    std::string place(const engine::DisplayObject& o, int steps) const;

    std::shared_ptr<engine::DisplayObjectContainer> root_;
};

}  // namespace app
