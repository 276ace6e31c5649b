#pragma once

#include <sys/types.h>

#include <cstddef>

namespace engine {

// The system calls by which FileStorageBackend opens, reads (through
// RegularFile), writes, syncs, renames and removes its files, so that a test can record their order
// or make one fail as a failing device would. Each answers as the system call of its name does
// (errno set on failure); the base class passes them to the system.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int open(const char* path, int flags);
    // mkostemp: makes and opens a new file, filling in the pattern's XXXXXX.
    virtual int makeTemporary(char* pattern, int flags);
    virtual ssize_t read(int fd, void* buf, std::size_t n);
    virtual ssize_t write(int fd, const void* buf, std::size_t n);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

}  // namespace engine
