#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The simulated SDK's picture downloads and disk cache. A local folder stands in
// for the network: the address http(s)://host/a/b.png is served from
// <served>/host/a/b.png. Only plain names are accepted as host and path parts, so
// an address can never reach outside the served folder. Cached files are named
// from a hash of the whole address, never from its path text.
class PictureService {
public:
    // The outcome of one request, as the SDK's status code and its JSON payload
    // (members "localPath" and "imageContext", or "error" and "imageContext").
    struct Answer {
        std::string code;
        std::string payload;
    };

    // The cache lies in a fresh temporary folder, removed with the service or when
    // SIGINT, SIGTERM or SIGHUP ends the process (those left to their default
    // action), until setCacheFolder names another; no folder is served until
    // setServedFolder. Making a service first removes the cache folders that
    // processes which are gone (killed otherwise) left behind.
    PictureService();
    ~PictureService();
    PictureService(const PictureService&) = delete;
    PictureService& operator=(const PictureService&) = delete;

    void setServedFolder(std::filesystem::path folder) { served_ = std::move(folder); }
    void setCacheFolder(std::filesystem::path folder);
    const std::filesystem::path& cacheFolder() const { return cache_; }

    // Downloads the picture into the cache and answers IMAGE_LOAD_SUCCESS or
    // IMAGE_LOAD_FAILED with the request's context echoed.
    Answer request(const std::optional<std::string>& url, std::int32_t id,
                   const std::optional<std::string>& imageType);
    // The cached file of the address, or null.
    std::optional<std::string> cachedPath(const std::optional<std::string>& url) const;
    void clearCache();

    // The served file of an address, or null when the address is not a plain
    // http(s) address (query and fragment are ignored).
    std::optional<std::filesystem::path> servedFile(std::string_view url) const;
    // The cache file name of an address: 16 hexadecimal digits of its 64-bit FNV-1a hash.
    static std::string cacheFileName(std::string_view url);

private:
    std::filesystem::path served_;
    std::filesystem::path cache_;
    std::filesystem::path ownedCache_;
    int liveEntry_ = -1;  // its entry among the caches a terminating signal removes
};

}  // namespace sim
