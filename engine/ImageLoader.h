#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BitmapData.h"
#include "engine/EventDispatcher.h"

namespace engine {

// Loads a picture from a local path or a file address (file:///a/b.png,
// file://localhost/a/b.png, file://b.png for a relative path; %XX escapes are
// decoded in addresses) into BitmapData. Nothing is reported inside load(): the
// notices come through the loop, each in a later tick —
//   1. the file is read: ProgressEvent::PROGRESS (all bytes of all), or
//      IOErrorEvent::IO_ERROR when it cannot be read;
//   2. the content is decoded: Event::COMPLETE with content() set, or
//      IOErrorEvent::IO_ERROR.
// After an error or the completion nothing more comes. Other schemes, content
// that is not a PNG picture, files larger than maxFileBytes and pictures beyond
// maxWidth x maxHeight end in IO_ERROR. A loader is kept alive by its own load
// until the load ends, so many can run at once without an owner; a new load()
// on the same loader drops what the earlier one had not reported yet.
class ImageLoader : public EventDispatcher {
public:
    struct Limits {
        std::uint64_t maxFileBytes = 32ull << 20;
        std::uint32_t maxWidth = 4096;
        std::uint32_t maxHeight = 4096;
    };

    static std::shared_ptr<ImageLoader> create();
    static std::shared_ptr<ImageLoader> create(Limits limits);

    // Needs a current EventLoop.
    void load(std::string address);

    // The address as given to load().
    const std::string& address() const { return address_; }
    // The picture, once COMPLETE was dispatched; null before and after a failure.
    std::shared_ptr<const BitmapData> content() const { return content_; }
    const Limits& limits() const { return limits_; }

    // The file path that an address names, or nullopt (with the reason) for an
    // address that is not a local path or file address.
    static std::optional<std::string> localPathOf(std::string_view address, std::string& error);

private:
    explicit ImageLoader(Limits limits) : limits_(limits) {}
    void readStep(std::uint64_t generation);
    void decodeStep(std::uint64_t generation, std::shared_ptr<std::string> bytes);
    void fail(const std::string& reason);

    Limits limits_;
    std::string address_;
    std::shared_ptr<const BitmapData> content_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
