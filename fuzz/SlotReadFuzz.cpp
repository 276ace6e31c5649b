// Feeds arbitrary bytes to the slot reader as a stored slot file.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/EventLoop.h"
#include "engine/MemoryStorageBackend.h"
#include "engine/SlotCodec.h"
#include "engine/StorageSlot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::EventLoop loop;  // takes the trace line of each unreadable slot
    static const bool quiet = (loop.setTraceSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // A decoded slot is stored so that it decodes to the same values.
    if (auto values = engine::SlotCodec::decode(bytes)) {
        auto again = engine::SlotCodec::decode(engine::SlotCodec::encode(*values));
        if (!again || *again != *values)
            std::abort();
    }

    // Opening the slot never fails: unreadable bytes are kept aside, never lost.
    auto backend = std::make_shared<engine::MemoryStorageBackend>();
    backend->files()["s"] = bytes;
    engine::StorageSlot slot("s", backend);
    const bool keptAside = backend->files().count("s.corrupt-1") > 0;
    if (keptAside ? (!slot.values().empty() || backend->files()["s.corrupt-1"] != bytes)
                  : backend->files()["s"] != bytes)
        std::abort();
    if (!slot.flush())
        std::abort();
    return 0;
}
