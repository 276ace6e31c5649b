// Feeds arbitrary text as an address to every reader of links and picture
// addresses: the scheme parser, the link opener's scheme rule, the image
// loader's local paths, and the simulated picture service's served files and
// cache names. Each answer is checked against what its reader promises.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ImageLoader.h"
#include "engine/LinkOpener.h"
#include "engine/UrlScheme.h"
#include "sim/PictureService.h"

namespace {

namespace fs = std::filesystem;

bool schemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

void checkScheme(std::string_view address) {
    const std::string_view scheme = engine::UrlScheme::of(address);
    if (scheme.empty())
        return;
    // A prefix of the address, ended by ':', by the URL grammar, longer than a letter.
    if (scheme.data() != address.data() || scheme.size() < 2 || address.size() <= scheme.size() ||
        address[scheme.size()] != ':' || !std::isalpha(static_cast<unsigned char>(scheme[0])))
        std::abort();
    for (char c : scheme)
        if (!schemeCharacter(c))
            std::abort();
    if (!engine::UrlScheme::is(scheme, scheme))
        std::abort();
}

void checkLink(std::string_view address) {
    engine::LinkOpener opener;  // records only
    const bool allowed = !address.empty() && engine::LinkOpener::schemeAllowed(address);
    if (opener.open(address) != allowed)
        std::abort();
    if (allowed != (opener.opened().size() == 1) || (allowed && opener.opened()[0] != address))
        std::abort();
    if (allowed) {
        const std::string_view scheme = engine::UrlScheme::of(address);
        if (!engine::UrlScheme::is(scheme, "https") && !engine::UrlScheme::is(scheme, "http") &&
            !engine::UrlScheme::is(scheme, "market") && !engine::UrlScheme::is(scheme, "itms-apps"))
            std::abort();
    }
}

void checkLocalPath(std::string_view address) {
    std::string error;
    const auto path = engine::ImageLoader::localPathOf(address, error);
    if (path ? (path->empty() || path->find('\0') != std::string::npos) : error.empty())
        std::abort();
}

void checkPicture(std::string_view address) {
    static const fs::path served = "/nonexistent/g77-served";
    static sim::PictureService* pictures = [] {
        auto* p = new sim::PictureService();
        p->setServedFolder(served);
        return p;
    }();
    if (const auto file = pictures->servedFile(address)) {
        // Never outside the served folder: below it, and no part climbs.
        auto part = file->begin();
        for (auto s = served.begin(); s != served.end(); ++s, ++part)
            if (part == file->end() || *part != *s)
                std::abort();
        if (part == file->end())
            std::abort();
        for (; part != file->end(); ++part)
            if (*part == ".." || *part == "." || part->empty())
                std::abort();
    }
    const std::string name = sim::PictureService::cacheFileName(address);
    if (name.size() != 16 || name.find_first_not_of("0123456789abcdef") != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view address(reinterpret_cast<const char*>(data), size);
    checkScheme(address);
    checkLink(address);
    checkLocalPath(address);
    checkPicture(address);
    return 0;
}
