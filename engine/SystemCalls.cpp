/*
 * Passes each call straight to the system and returns its answer; only the folder listing does
 * work of its own.
 */
#include "engine/SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

int SystemCalls::stat(const char* path, struct ::stat* st) {
    // The leading :: names the system's function; without it the method would call itself.
    return ::stat(path, st);
}

int SystemCalls::lstat(const char* path, struct ::stat* st) {
    return ::lstat(path, st);
}

int SystemCalls::fstat(int fd, struct ::stat* st) {
    return ::fstat(fd, st);
}

int SystemCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

// Names are added after those the vector already holds, and a listing that fails midway leaves the
// ones read so far.
int SystemCalls::listFolder(const char* path, std::vector<std::string>& names) {
    DIR* dir = ::opendir(path);
    if (dir == nullptr)
        return -1;
    // readdir returns null both at the end and on failure, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
        errno = 0;
    }
    // closedir may change errno, so the listing's own result is saved first and put back for the
    // caller.
    const int err = errno;
    ::closedir(dir);
    errno = err;
    return err == 0 ? 0 : -1;
}

int SystemCalls::open(const char* path, int flags) {
    return ::open(path, flags);
}

int SystemCalls::makeTemporary(char* pattern, int flags) {
    return ::mkostemp(pattern, flags);
}

int SystemCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

ssize_t SystemCalls::read(int fd, void* buf, std::size_t n) {
    return ::read(fd, buf, n);
}

ssize_t SystemCalls::write(int fd, const void* buf, std::size_t n) {
    return ::write(fd, buf, n);
}

int SystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int SystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int SystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

int SystemCalls::close(int fd) {
    return ::close(fd);
}

}  // namespace engine
