#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/CurrentInstance.h"
#include "engine/DeviceInfo.h"
#include "engine/EventLoop.h"
#include "engine/Library.h"
#include "engine/LinkOpener.h"
#include "engine/LocalStorage.h"
#include "engine/SoundMixer.h"
#include "engine/Stage.h"
#include "engine/StorageBackend.h"

namespace engine {

// Everything one run of the engine needs, made together and current together: the
// loop (with the timeline step installed), the clip library, the local storage,
// the sound mixer, the link opener, the device information, the application object
// and the stage. The app makes one; a test makes one in its fixture. Constructing
// one makes it (and each of its services) current; destroying it restores the
// newest ones still alive; it stays current until it is fully torn down, its display
// list first. Image loaders and extension contexts need no instance here.
class Runtime {
public:
    struct Options {
        // The folder whose manifests are loaded; nullopt for an empty library.
        std::optional<std::filesystem::path> clipsFolder = Library::defaultClipsFolder();
        DeviceInfo device = DeviceInfo::android();
        int fullScreenWidth = 1280;
        int fullScreenHeight = 720;
        // The loop's frame rate before the game sets its own.
        double frameRate = 24;
        // Where storage slots live; null for a fresh in-memory store.
        std::shared_ptr<StorageBackend> storage;
        // The sound table read; nullopt for an empty table.
        std::optional<std::string> soundTable = SoundLibrary::defaultPath();
        // The command that opens links (empty: links are only recorded).
        std::vector<std::string> linkCommand;
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* current();
    // current(), or a std::logic_error when there is none.
    static Runtime& require();

    EventLoop& loop() { return loop_; }
    Library& library() { return *library_; }
    LocalStorage& storage() { return *storage_; }
    SoundMixer& sound() { return *sound_; }
    LinkOpener& links() { return *links_; }
    Stage& stage() { return *stage_; }
    Application& application() { return *application_; }
    DeviceInfo& device() { return device_; }
    const DeviceInfo& device() const { return device_; }

private:
    // First, so that the run stays current until its last member is gone (see
    // CurrentInstance); then destroyed in reverse order: the loop outlives every
    // object that reaches it.
    CurrentInstance<Runtime> instance_{this};
    EventLoop loop_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<LocalStorage> storage_;
    std::unique_ptr<SoundMixer> sound_;
    std::unique_ptr<LinkOpener> links_;
    DeviceInfo device_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<Stage> stage_;
};

}  // namespace engine
