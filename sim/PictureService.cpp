#include "sim/PictureService.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Json.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

bool plainName(std::string_view part, bool host) {
    if (part.empty() || part == "." || part == "..") {
        return false;
    }
    for (char c : part) {
        const auto u = static_cast<unsigned char>(c);
        const bool ok =
            std::isalnum(u) || c == '.' || c == '-' || (!host && (c == '_' || c == '~'));
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

engine::json::Value context(const std::optional<std::string>& url, std::int32_t id,
                            const std::optional<std::string>& imageType) {
    auto v = engine::json::Value::object();
    auto& o = *v.asObject();
    o.set("imageType", imageType ? engine::json::Value(*imageType) : engine::json::Value());
    o.set("id", id);
    o.set("imageUrl", url ? engine::json::Value(*url) : engine::json::Value());
    return v;
}

PictureService::Answer failure(int id, const char* name, const std::string& message,
                               engine::json::Value ctx) {
    auto error = engine::json::Value::object();
    error.asObject()->set("id", id);
    error.asObject()->set("name", name);
    error.asObject()->set("message", message);
    auto payload = engine::json::Value::object();
    payload.asObject()->set("error", error);
    payload.asObject()->set("imageContext", std::move(ctx));
    return {"IMAGE_LOAD_FAILED", engine::json::stringify(payload)};
}

}  // namespace

PictureService::PictureService() {
    std::string pattern = (fs::temp_directory_path() / "g77-pictures-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        ownedCache_ = made;
        cache_ = ownedCache_;
    }
}

PictureService::~PictureService() {
    if (!ownedCache_.empty()) {
        std::error_code ec;
        fs::remove_all(ownedCache_, ec);
    }
}

void PictureService::setCacheFolder(fs::path folder) {
    cache_ = std::move(folder);
}

std::string PictureService::cacheFileName(std::string_view url) {
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : url) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::optional<fs::path> PictureService::servedFile(std::string_view url) const {
    if (served_.empty()) {
        return std::nullopt;
    }
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string scheme = lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view host = rest.substr(0, slash);
    if (!plainName(host, true)) {
        return std::nullopt;
    }
    fs::path file = served_ / lower(host);
    std::string_view path = rest.substr(slash + 1);
    while (true) {
        const auto next = path.find('/');
        const std::string_view part = path.substr(0, next);
        if (!plainName(part, false)) {
            return std::nullopt;
        }
        file /= std::string(part);
        if (next == std::string_view::npos) {
            break;
        }
        path = path.substr(next + 1);
    }
    return file;
}

PictureService::Answer PictureService::request(const std::optional<std::string>& url,
                                               std::int32_t id,
                                               const std::optional<std::string>& imageType) {
    auto ctx = context(url, id, imageType);
    const auto source = url ? servedFile(*url) : std::nullopt;
    if (!source) {
        return failure(400, "INVALID_URL", "not a downloadable address", ctx);
    }
    std::error_code ec;
    if (!fs::is_regular_file(*source, ec)) {
        return failure(404, "NOT_FOUND", "no picture at " + *url, ctx);
    }
    if (cache_.empty()) {
        return failure(500, "CACHE_WRITE_FAILED", "no cache folder", ctx);
    }
    fs::create_directories(cache_, ec);
    const fs::path target = cache_ / cacheFileName(*url);
    const fs::path partial = target.string() + ".part";
    fs::copy_file(*source, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        fs::rename(partial, target, ec);
    }
    if (ec) {
        fs::remove(partial, ec);
        return failure(500, "CACHE_WRITE_FAILED", "cannot store the picture", ctx);
    }
    auto payload = engine::json::Value::object();
    payload.asObject()->set("localPath", target.string());
    payload.asObject()->set("imageContext", std::move(ctx));
    return {"IMAGE_LOAD_SUCCESS", engine::json::stringify(payload)};
}

std::optional<std::string> PictureService::cachedPath(const std::optional<std::string>& url) const {
    if (!url || cache_.empty()) {
        return std::nullopt;
    }
    const fs::path file = cache_ / cacheFileName(*url);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file.string();
}

void PictureService::clearCache() {
    if (cache_.empty()) {
        return;
    }
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(cache_, ec)) {
        files.push_back(entry.path());
    }
    for (const auto& f : files) {
        fs::remove_all(f, ec);
    }
}

}  // namespace sim
