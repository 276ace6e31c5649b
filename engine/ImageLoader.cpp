/*
 * Loads a picture in two steps posted to the event loop: readStep fetches the bytes and reports
 * progress, then decodeStep turns them into the content. The steps are tied together by a
 * generation number that each load raises; a step carrying an older number returns without a
 * notice. Each posted task holds a shared pointer to the loader, which keeps it alive between
 * steps.
 */
#include "engine/ImageLoader.h"

#include <cstring>

#include "engine/EventLoop.h"
#include "engine/IOErrorEvent.h"
#include "engine/InputQuote.h"
#include "engine/PngDecoder.h"
#include "engine/ProgressEvent.h"
#include "engine/RegularFile.h"
#include "engine/UrlScheme.h"

namespace engine {

namespace {

// Turns each %XX into one byte, so "%2F" gives 2 * 16 + 15 = 47, a slash. An escape that is cut
// short or has a non-hex digit fails the whole string.
std::optional<std::string> percentDecoded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        if (i + 2 >= s.size())
            return std::nullopt;
        const int hi = InputQuote::hexDigit(s[i + 1]);
        const int lo = InputQuote::hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

}  // namespace

std::shared_ptr<ImageLoader> ImageLoader::create() {
    return create(Limits{});
}

std::shared_ptr<ImageLoader> ImageLoader::create(Limits limits) {
    // The constructor is private, out of reach for make_shared; the loader must be owned by a
    // shared_ptr because load() calls shared_from_this().
    return std::shared_ptr<ImageLoader>(new ImageLoader(limits));
}

std::optional<std::string> ImageLoader::localPathOf(std::string_view address, std::string& error) {
    std::string path;
    const std::string_view scheme = UrlScheme::of(address);
    if (scheme.empty()) {
        // A plain path is not decoded: a percent sign in it is part of the file name.
        path = std::string(address);
    } else if (UrlScheme::is(scheme, "file")) {
        std::string_view rest = address.substr(scheme.size() + 1);
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            // Only 9 of the 10 matched characters go, so the slash stays: "localhost/a/b.png"
            // becomes the absolute "/a/b.png".
            if (rest.starts_with("localhost/"))
                rest.remove_prefix(9);
        }
        auto decoded = percentDecoded(rest);
        if (!decoded) {
            error = "bad escape in address: " + std::string(address);
            return std::nullopt;
        }
        path = std::move(*decoded);
    } else {
        error = "unsupported address: " + std::string(address);
        return std::nullopt;
    }
    // Checked after decoding, so that "%00" is caught as well; a zero byte would end the path
    // early in a system call that takes a C string.
    if (path.empty() || path.find('\0') != std::string::npos) {
        error = "no file in address: " + std::string(address);
        return std::nullopt;
    }
    return path;
}

void ImageLoader::load(std::string address) {
    EventLoop& loop = EventLoop::require();
    address_ = std::move(address);
    content_.reset();
    // Makes steps still queued for an earlier load stale.
    const std::uint64_t generation = ++generation_;
    auto self = std::static_pointer_cast<ImageLoader>(shared_from_this());
    loop.post([self, generation] { self->readStep(generation); });
}

// Listeners run inside the dispatch and may call load() again, so the steps return straight after
// this and touch no field.
void ImageLoader::fail(const std::string& reason) {
    IOErrorEvent event(IOErrorEvent::IO_ERROR, reason);
    dispatchEvent(event);
}

void ImageLoader::readStep(std::uint64_t generation) {
    if (generation != generation_)
        return;
    std::string error;
    const auto path = localPathOf(address_, error);
    if (!path)
        return fail(error);
    // Non-blocking, so that a FIFO under the name cannot stall the loop.
    auto file = RegularFile::read(*path, limits_.maxFileBytes);
    using F = RegularFile::Failure;
    switch (file.failure) {
        case F::None:
            break;
        case F::Open:
            return fail("cannot open " + address_ + ": " + std::strerror(file.error));
        case F::NotRegular:
            return fail("not a file: " + address_);
        case F::TooLarge:
            return fail("file too large: " + address_);
        case F::Read:
            return fail("cannot read " + address_ + ": " + std::strerror(file.error));
    }
    // Shared, so that copying the posted task does not copy the file's bytes.
    auto bytes = std::make_shared<std::string>(std::move(file.bytes));
    const std::size_t got = bytes->size();
    ProgressEvent progress(ProgressEvent::PROGRESS, got, got);
    dispatchEvent(progress);
    // A listener may have started another load meanwhile.
    if (generation != generation_)
        return;
    auto self = std::static_pointer_cast<ImageLoader>(shared_from_this());
    EventLoop::require().post([self, generation, bytes] { self->decodeStep(generation, bytes); });
}

void ImageLoader::decodeStep(std::uint64_t generation, std::shared_ptr<std::string> bytes) {
    // Checked again, since a new load() may have come between the two ticks.
    if (generation != generation_)
        return;
    std::string error;
    auto picture = PngDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
        limits_.maxWidth, limits_.maxHeight, error);
    if (picture == nullptr)
        return fail(error + " (" + address_ + ")");
    // Set before the dispatch, so that a COMPLETE listener already finds the picture in content().
    content_ = std::move(picture);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

}  // namespace engine
