#include "engine/FileStorageBackend.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/FileDescriptor.h"
#include "engine/RegularFile.h"
#include "engine/SecretMask.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The new file of a write is "<slot>.slot.tmp-" and six letters or digits.
constexpr std::string_view kTemporary = ".slot.tmp";
constexpr std::size_t kUniqueLength = 6;

std::string describe(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// A path in a message: the folder comes from outside (the command line).
std::string shown(const fs::path& path) {
    return SecretMask::text(path.string());
}

[[noreturn]] void fail(const std::string& what, int err) {
    throw StorageError(what + ": " + describe(err));
}

// A new file of ours, or the fixed "<slot>.slot.tmp" of earlier versions.
bool isTemporaryName(std::string_view name) {
    if (name.size() > kTemporary.size() && name.ends_with(kTemporary))
        return true;
    const std::size_t at = name.rfind(std::string(kTemporary) + "-");
    if (at == std::string_view::npos || at == 0 ||
        name.size() != at + kTemporary.size() + 1 + kUniqueLength)
        return false;
    const std::string_view unique = name.substr(at + kTemporary.size() + 1);
    return std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// No slot is there: no file of its name, or no folder (a file in its place). Any
// other error leaves a slot there that could not be read.
bool isAbsent(int err) {
    return err == ENOENT || err == ENOTDIR;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return ".";
}

}  // namespace

FileStorageBackend::FileStorageBackend(fs::path folder, std::shared_ptr<SystemCalls> calls)
    : folder_(std::move(folder)),
      calls_(calls ? std::move(calls) : std::make_shared<SystemCalls>()) {
    removeLeftovers();
}

fs::path FileStorageBackend::defaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return fs::path(xdg) / "game77";
    return fs::path(homeFolder()) / ".local" / "share" / "game77";
}

fs::path FileStorageBackend::pathOf(const std::string& slot) const {
    return folder_ / (slot + ".slot");
}

void FileStorageBackend::removeLeftovers() const {
    SystemCalls& calls = *calls_;
    std::vector<std::string> names;
    calls.listFolder(folder_.c_str(), names);  // no folder yet: nothing left over
    for (const std::string& name : names) {
        if (!isTemporaryName(name))
            continue;
        const std::string p = (folder_ / name).string();
        // Only our own regular files: a link of that name is left alone, not followed.
        FileDescriptor fd(
            calls.open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
            calls);
        struct stat opened = {};
        struct stat named = {};
        if (fd.get() < 0 || calls.fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            continue;
        // A write in progress holds the lock until its rename.
        if (calls.flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (calls.lstat(p.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev)
            calls.unlink(p.c_str());
    }
}

int FileStorageBackend::makeFolder(const fs::path& folder) const {
    SystemCalls& calls = *calls_;
    const auto made = [&](const fs::path& p) {
        if (calls.mkdir(p.c_str(), 0777) == 0)
            return 0;
        const int err = errno;
        if (err != EEXIST)
            return err;
        // Already there (or made meanwhile by another runner): a folder, or in the way.
        struct stat st = {};
        if (calls.stat(p.c_str(), &st) != 0)
            return errno;
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    };
    const int err = made(folder);
    if (err != ENOENT)
        return err;
    const fs::path parent = folder.parent_path();
    if (parent.empty() || parent == folder)
        return err;
    if (const int above = makeFolder(parent); above != 0)
        return above;
    return made(folder);
}

std::optional<std::string> FileStorageBackend::read(const std::string& slot) {
    const fs::path path = pathOf(slot);
    auto file = RegularFile::read(path.string(), maxSlotBytes, *calls_);
    using F = RegularFile::Failure;
    switch (file.failure) {
        case F::None:
            break;
        case F::Open:
            if (isAbsent(file.error))
                return std::nullopt;
            fail("cannot open " + shown(path), file.error);
        case F::NotRegular:
            throw StorageRefused(shown(path) + " is not a regular file");
        case F::TooLarge:
            throw StorageRefused(shown(path) + " is larger than " + std::to_string(maxSlotBytes) +
                                 " bytes");
        case F::Read:
            fail("cannot read " + shown(path), file.error);
    }
    return std::move(file.bytes);
}

void FileStorageBackend::write(const std::string& slot, std::string_view bytes) {
    const fs::path path = pathOf(slot);
    SystemCalls& calls = *calls_;

    if (const int err = makeFolder(folder_); err != 0)
        fail("cannot create " + shown(folder_), err);

    // A name of our own, made exclusively: no file or link already there is opened.
    std::string temporary;
    FileDescriptor fd(-1, calls);
    for (int attempt = 1;; ++attempt) {
        temporary = (folder_ / (slot + std::string(kTemporary) + "-XXXXXX")).string();
        const int made = calls.makeTemporary(temporary.data(), O_CLOEXEC);
        if (made < 0) {
            const int err = errno;
            fail("cannot create a new file in " + shown(folder_), err);
        }
        fd.reset(made);
        int locked;
        while ((locked = calls.flock(made, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat st {};
        if (locked != 0 || calls.fstat(made, &st) != 0) {
            const int err = errno;
            calls.unlink(temporary.c_str());
            fail((locked != 0 ? "cannot lock " : "cannot look at ") + shown(temporary), err);
        }
        // A backend starting in another process may have taken the file for a
        // leftover in the moment before it was locked; then make another.
        if (st.st_nlink > 0)
            break;
        if (attempt == 3)
            fail("cannot keep a new file in " + shown(folder_), ENOENT);
    }
    // From here a failure removes the unfinished file; the old slot stays.
    auto abandon = [&](const std::string& what, int err) {
        calls.unlink(temporary.c_str());
        fail(what, err);
    };

    // A write may take fewer bytes than asked (a nearly full disk) or be cut by a
    // signal before it takes any: the rest is written again, never taken as done.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = calls.write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            const int err = errno;
            if (err == EINTR)
                continue;
            abandon("cannot write " + shown(temporary), err);
        }
        // A write that takes nothing and reports no error would be retried forever.
        if (n == 0)
            abandon("cannot write " + shown(temporary), ENOSPC);
        done += static_cast<std::size_t>(n);
    }

    if (calls.fsync(fd.get()) != 0) {
        const int err = errno;
        abandon("cannot sync " + shown(temporary), err);
    }
    if (calls.rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        abandon("cannot replace " + shown(path), err);
    }
    // The synced bytes are the slot now; closing also drops the lock.
    fd.reset(-1);

    // The rename itself is durable only once the folder is synced. When that fails
    // the new bytes are in place all the same, so the write has succeeded.
    int err = 0;
    {
        FileDescriptor dir(calls.open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), calls);
        if (dir.get() < 0 || calls.fsync(dir.get()) != 0)
            err = errno;
    }
    if (err != 0)
        trace("Storage: " + shown(path) + " is saved but its folder could not be synced (" +
              describe(err) + "); a power loss may undo the save");
}

std::string FileStorageBackend::setAside(const std::string& slot) {
    const fs::path path = pathOf(slot);
    // A name is taken by anything there, a dangling link too, or by what cannot be looked at.
    const std::string aside = freeAsideName(path.filename().string(), [&](const std::string& n) {
        struct stat st = {};
        return calls_->lstat((folder_ / n).c_str(), &st) == 0 || !isAbsent(errno);
    });
    if (calls_->rename(path.c_str(), (folder_ / aside).c_str()) != 0) {
        const int err = errno;
        fail("cannot set aside " + shown(path), err);
    }
    return aside;
}

}  // namespace engine
