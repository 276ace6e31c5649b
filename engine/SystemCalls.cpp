#include "engine/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

int SystemCalls::open(const char* path, int flags) {
    return ::open(path, flags);
}

int SystemCalls::makeTemporary(char* pattern, int flags) {
    return ::mkostemp(pattern, flags);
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

}  // namespace engine
