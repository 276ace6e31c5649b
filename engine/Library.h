#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ClipSymbol.h"
#include "engine/CurrentInstance.h"
#include "engine/MovieClip.h"

namespace engine {

// Thrown for a manifest that cannot be read or is malformed, and for a symbol
// that cannot be made.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The clip library: symbols read from the manifests of a folder (every *.json file
// in it, in name order), and the registry of C++ classes that give clips their
// frame scripts. The format of a manifest is in docs/engine.md.
//
// Constructing a library makes it current; destroying it restores the newest one
// still alive.
class Library {
public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;

    Library();
    // Loads every manifest of the folder (LibraryError when it is missing).
    explicit Library(const std::filesystem::path& clipsFolder);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    static Library* current();
    // current(), or a std::logic_error when there is none.
    static Library& require();
    // The shipped manifests: assets/clips.
    static std::filesystem::path defaultClipsFolder();

    // Adds the symbols of every *.json file of the folder, in file-name order.
    void loadFolder(const std::filesystem::path& folder);
    void loadManifestFile(const std::filesystem::path& file);
    // `source` names the text in messages.
    void loadManifestText(std::string_view text, const std::string& source);
    // Adds one symbol; LibraryError when the name is taken or the definition is
    // not valid (frame count below 1, a stop outside the frames, a child without a
    // name, two children of one name, a symbol child without a symbol).
    void addSymbol(ClipSymbol symbol);
    bool hasSymbol(std::string_view name) const;
    // nullptr when unknown.
    const ClipSymbol* symbol(std::string_view name) const;
    // Every symbol child names a known symbol and no symbol contains itself;
    // LibraryError naming the first fault otherwise.
    void validate() const;

    // Binds a name to a class deriving from MovieClip, default-constructible, that
    // adds its frame scripts in its constructor. The name is a symbol's (its clips
    // are made of this class) or a behaviour's (clips of every symbol whose
    // manifest names the behaviour). Binding a name again replaces the class.
    template <class T>
    void registerClass(const std::string& name) {
        static_assert(std::is_base_of_v<MovieClip, T>, "a clip class derives from MovieClip");
        registerFactory(name, [] { return std::make_shared<T>(); });
    }
    void registerFactory(const std::string& name, Factory factory);

    // A new clip of the symbol, with its named children, standing on frame 1 after
    // the scripts of frame 1 ran (the children's first). Its class is the one bound
    // to the symbol's name, else the one bound to its behaviour, else MovieClip.
    // Throws LibraryError for an unknown symbol or an unregistered behaviour.
    std::shared_ptr<MovieClip> create(const std::string& symbol) const;
    // The same, as a given class (LibraryError for another class).
    template <class T>
    std::shared_ptr<T> createAs(const std::string& symbol) const {
        auto clip = std::dynamic_pointer_cast<T>(create(symbol));
        if (!clip)
            throw LibraryError("symbol '" + symbol + "' is not of the class asked for");
        return clip;
    }

private:
    // LibraryError when the symbol cannot be added (see addSymbol).
    void check(const ClipSymbol& s) const;
    std::shared_ptr<MovieClip> build(const ClipSymbol& s, int depth) const;

    // First, so that it leaves last (see CurrentInstance).
    CurrentInstance<Library> instance_{this};
    std::map<std::string, ClipSymbol, std::less<>> symbols_;
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
