// Feeds clip manifests to the clip library as the engine reads a clips folder:
// the manifest is loaded, the library validated, and a clip of every symbol is
// made and sent to its last frame. A manifest is refused with a LibraryError or
// its clips are made; nothing else may happen.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EventLoop.h"
#include "engine/Json.h"
#include "engine/Library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::EventLoop loop;
    static const bool quiet = (loop.setTraceSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    engine::Library library;
    try {
        library.loadManifestText(text, "fuzz.json");
        library.validate();
    } catch (const engine::LibraryError&) {
        return 0;
    }
    // What loaded has its symbols under "symbols".
    auto manifest = engine::json::tryParse(text);
    const engine::json::Value* symbols = manifest ? manifest->get("symbols") : nullptr;
    if (symbols == nullptr || !symbols->isObject())
        return 0;
    for (const auto& member : symbols->asObject()->members()) {
        const std::string& name = member.first;
        const engine::ClipSymbol* symbol = library.symbol(name);
        if (symbol == nullptr)
            continue;
        try {
            auto clip = library.create(name);
            clip->gotoAndStop(clip->totalFrames());
            clip->gotoAndStop(1);
        } catch (const engine::LibraryError&) {
            // An unregistered behaviour.
        }
    }
    return 0;
}
