/*
 * Builds the services of one run from its options, connects them and makes the run current.
 * Options left empty select an empty library, an in-memory store or an empty sound table. On
 * destruction the stage is emptied before any member goes.
 */
#include "engine/Runtime.h"

#include <stdexcept>

#include "engine/MemoryStorageBackend.h"

namespace engine {

Runtime::Runtime() : Runtime(Options{}) {}

// Members are built in the header's order, so loop_ exists before the library and the stage. The
// link command and device are moved out of options; the body reads only fields left intact.
Runtime::Runtime(Options options)
    : library_(options.clipsFolder ? std::make_unique<Library>(*options.clipsFolder)
                                   : std::make_unique<Library>()),
      storage_(std::make_unique<LocalStorage>(
          options.storage ? options.storage : std::make_shared<MemoryStorageBackend>())),
      sound_(std::make_unique<SoundMixer>(
          options.soundTable ? SoundLibrary::loadFile(*options.soundTable) : SoundLibrary{})),
      links_(std::make_unique<LinkOpener>(std::move(options.linkCommand))),
      device_(std::move(options.device)),
      application_(std::make_shared<Application>()),
      stage_(std::make_shared<Stage>()) {
    loop_.setFrameRate(options.frameRate);
    loop_.setTimelineHook([] { MovieClip::advancePlayingClips(); });
    stage_->setFullScreenSize(options.fullScreenWidth, options.fullScreenHeight);
    instance_.enter();
}

Runtime::~Runtime() {
    // The display list goes first, while every service of the run still stands
    // and is current.
    while (stage_->numChildren() > 0)
        stage_->removeChildAt(stage_->numChildren() - 1);
}

Runtime* Runtime::current() {
    return CurrentInstance<Runtime>::current();
}

Runtime& Runtime::require() {
    Runtime* runtime = current();
    if (runtime == nullptr)
        throw std::logic_error("no Runtime is running");
    return *runtime;
}

}  // namespace engine
