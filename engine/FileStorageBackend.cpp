#include "engine/FileStorageBackend.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, int err) {
    throw StorageError(what + ": " + std::strerror(err));
}

// Closes a descriptor once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, answering the close's errno (0 when it succeeded).
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return ".";
}

}  // namespace

FileStorageBackend::FileStorageBackend(fs::path folder) : folder_(std::move(folder)) {}

fs::path FileStorageBackend::defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "game77";
    return fs::path(homeFolder()) / ".local" / "share" / "game77";
}

fs::path FileStorageBackend::pathOf(const std::string& slot) const {
    return folder_ / (slot + ".slot");
}

std::optional<std::string> FileStorageBackend::read(const std::string& slot) {
    const fs::path path = pathOf(slot);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("cannot open " + path.string(), errno);
    }
    std::string bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("cannot read " + path.string(), errno);
        if (n == 0)
            return bytes;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

void FileStorageBackend::write(const std::string& slot, std::string_view bytes) {
    const fs::path path = pathOf(slot);
    const fs::path temporary = folder_ / (slot + ".slot.tmp");
    auto crash = [](const char* step) { throw StorageError(std::string("interrupted ") + step); };

    if (!proceed(Step::CreateFolder))
        crash("before creating the folder");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        throw StorageError("cannot create " + folder_.string() + ": " + ec.message());

    if (!proceed(Step::OpenTemporary))
        crash("before opening the new file");
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0)
        fail("cannot create " + temporary.string(), errno);
    // From here a failure removes the unfinished file; the old slot stays.
    auto abandon = [&](const std::string& what, int err) {
        ::unlink(temporary.c_str());
        fail(what, err);
    };

    if (!proceed(Step::WriteTemporary))
        crash("before writing the new file");
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            abandon("cannot write " + temporary.string(), errno);
        done += static_cast<std::size_t>(n);
    }

    if (!proceed(Step::SyncTemporary))
        crash("before syncing the new file");
    if (::fsync(fd.get()) != 0)
        abandon("cannot sync " + temporary.string(), errno);
    if (int err = fd.close(); err != 0)
        abandon("cannot close " + temporary.string(), err);

    if (!proceed(Step::Rename))
        crash("before replacing the slot file");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        abandon("cannot replace " + path.string(), errno);

    // The rename itself is durable only once the folder is synced.
    if (!proceed(Step::SyncFolder))
        crash("before syncing the folder");
    Descriptor dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0)
        fail("cannot sync " + folder_.string(), errno);
}

std::string FileStorageBackend::setAside(const std::string& slot) {
    const fs::path path = pathOf(slot);
    const std::string aside = freeAsideName(path.filename().string(), [&](const std::string& n) {
        std::error_code ec;
        return fs::symlink_status(folder_ / n, ec).type() != fs::file_type::not_found;
    });
    if (::rename(path.c_str(), (folder_ / aside).c_str()) != 0)
        fail("cannot set aside " + path.string(), errno);
    return aside;
}

}  // namespace engine
