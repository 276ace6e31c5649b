/*
 * Answers picture requests from a folder of files on disk: request maps an address to a file with
 * servedFile, copies it into the cache folder under a hash of the address, and returns an event
 * name with a JSON payload; cachedPath finds the copy by the same hash. The constructor clears
 * folders left by dead processes and makes a temporary cache of its own. That folder is removed by
 * the destructor, or by a signal handler that reads g_live, which registerLive fills. Code the
 * handler reaches must keep to async-signal-safe calls.
 */
#include "sim/PictureService.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/Json.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// A cache folder made by the service is "g77-pictures-<pid>-XXXXXX" in the
// temporary folder, so that a later start can tell the folders of processes that
// are gone.
constexpr std::string_view kCachePrefix = "g77-pictures-";

// The caches of this process that a terminating signal removes. Filled and read
// without locks: a signal handler may run between any two steps.
struct LiveCache {
    std::atomic<bool> used{false};
    pid_t owner = 0;  // a child between fork and exec must not remove its parent's
    char path[PATH_MAX] = {};
};
constexpr std::size_t kLiveCaches = 16;
LiveCache g_live[kLiveCaches];
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes a folder of files with async-signal-safe calls only.
void removeFlatFolder(const char* path) {
    const int dir = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return;
    // Entries are removed while the folder is listed; list it again until empty.
    for (int pass = 0; pass < 4; ++pass) {
        bool removed = false;
        ::lseek(dir, 0, SEEK_SET);
        alignas(8) char buf[4096];
        for (;;) {
            // The raw system call is used in place of opendir and readdir, which may allocate
            // memory. It returns the number of bytes filled, 0 at the end and a negative value on
            // failure.
            const long n = ::syscall(SYS_getdents64, dir, buf, sizeof buf);
            if (n <= 0)
                break;
            for (long at = 0; at < n;) {
                // struct linux_dirent64: inode (8), offset (8), record length (2),
                // type (1), then the name.
                unsigned short length;
                std::memcpy(&length, buf + at + 16, sizeof length);
                const char* name = buf + at + 19;
                if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
                    ::unlinkat(dir, name, 0) == 0)
                    removed = true;
                at += length;
            }
        }
        if (!removed)
            break;
    }
    ::close(dir);
    ::rmdir(path);
}

// The signal is blocked while its handler runs, so the raise below leaves it pending, and it takes
// effect when the handler returns.
extern "C" void removeCachesAndDie(int sig) {
    const pid_t self = ::getpid();
    for (LiveCache& c : g_live) {
        if (c.used.load() && c.owner == self)
            removeFlatFolder(c.path);
    }
    // The disposition is the default again (SA_RESETHAND): the process ends by
    // this signal, as it would have without the handler.
    ::raise(sig);
}

// Catches the terminating signals that are left to their default; one that is
// ignored or handled by the program stays as it is.
void catchTerminatingSignals() {
    for (int sig : kCleanedSignals) {
        struct sigaction old {};
        // Once the handler is installed, the one found here is removeCachesAndDie and not SIG_DFL,
        // so registering further caches changes nothing.
        if (::sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 ||
            old.sa_handler != SIG_DFL)
            continue;
        struct sigaction act {};
        act.sa_handler = removeCachesAndDie;
        sigfillset(&act.sa_mask);
        act.sa_flags = SA_RESETHAND;
        ::sigaction(sig, &act, nullptr);
    }
}

// The entry of a new cache folder, or -1.
int registerLive(const fs::path& folder) {
    const std::string& text = folder.native();
    if (text.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < kLiveCaches; ++i) {
        LiveCache& c = g_live[i];
        if (c.used.load())
            continue;
        std::memcpy(c.path, text.c_str(), text.size() + 1);
        c.owner = ::getpid();
        // Set last: a signal that arrives earlier finds the entry unused and skips it, instead of
        // acting on a half-copied path.
        c.used.store(true);
        catchTerminatingSignals();
        return static_cast<int>(i);
    }
    return -1;  // more caches than entries: a later start removes the rest
}

// The pid in a cache folder name of ours, or 0.
pid_t ownerOf(std::string_view name) {
    if (!name.starts_with(kCachePrefix))
        return 0;
    name.remove_prefix(kCachePrefix.size());
    const auto dash = name.find('-');
    // At most nine digits, so the largest result, 999999999, fits a 32-bit pid_t.
    // "g77-pictures-4321-Ab3xYz" gives 4321; a name with no digits, or no dash after them, gives
    // 0.
    if (dash == 0 || dash == std::string_view::npos || dash > 9)
        return 0;
    pid_t pid = 0;
    for (char c : name.substr(0, dash)) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Removes the cache folders of this program whose process is gone (killed before
// it could remove its own).
void removeStaleCaches(const fs::path& temporary) {
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t pid = ownerOf(it->path().filename().native());
        if (pid <= 0 || pid == ::getpid())
            continue;
        // lstat does not follow links, and the folder must belong to the current user: a link or
        // another user's folder with a matching name is left alone.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        // Signal 0 sends nothing and only checks the pid. A failure with EPERM means that the
        // process exists, so only ESRCH counts as gone.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            stale.push_back(it->path());
    }
    for (const auto& folder : stale)
        fs::remove_all(folder, ec);
}

// Decides whether one piece of an address may become one path component. Refusing "." and "..",
// empty pieces and characters such as the percent sign keeps the built path from climbing out of
// served_.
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

// Goes back with success and failure alike, so the receiver can tell which request an answer is
// for. An absent address or type becomes null, not a missing key.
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
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    if (ec)
        return;
    removeStaleCaches(temporary);
    std::string pattern =
        (temporary / (std::string(kCachePrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X letters in place, hence the mutable string. On
    // failure no folder is made or registered.
    if (char* made = mkdtemp(pattern.data())) {
        ownedCache_ = made;
        cache_ = ownedCache_;
        liveEntry_ = registerLive(ownedCache_);
    }
}

PictureService::~PictureService() {
    if (!ownedCache_.empty()) {
        std::error_code ec;
        fs::remove_all(ownedCache_, ec);
    }
    // Released after the removal: a signal in between still finds the folder listed.
    if (liveEntry_ >= 0)
        g_live[static_cast<std::size_t>(liveEntry_)].used.store(false);
}

// Changes cache_ only. The folder made at construction stays in ownedCache_ and is still removed
// by the destructor, which leaves a folder given here in place.
void PictureService::setCacheFolder(fs::path folder) {
    cache_ = std::move(folder);
}

// The 64-bit FNV-1a hash of the whole address as 16 hex digits, so names have a fixed length and
// hold no slash. The query counts too: one picture asked for with v=1 and v=2 is read from the
// same served file but cached under two names.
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

// An https address with host Cdn.Test and the rest /a/B.png?v=2 gives cdn.test/a/B.png under
// served_: the host is lowered, the path keeps its case.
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
    // Cut before the search for the slash, so that a slash inside a query is not taken for the
    // path.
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
    // The copy goes to a .part name and is renamed when complete, so cachedPath does not find a
    // half-written picture under the final name.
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

// Looks on disk at each call and keeps no list, so it also finds pictures stored earlier in a
// folder given to setCacheFolder.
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

// Empties whichever folder is current, one given to setCacheFolder included, and tries to remove
// each entry in it, not just pictures; the folder itself stays.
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
