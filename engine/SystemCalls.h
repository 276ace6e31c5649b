#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Every system call by which the storage and the reader of small files
// (RegularFile: the slot, the remote configuration, pictures) look at, make,
// open, lock, read, write, sync, rename, remove and close their files, so that a
// test can record their order or make one fail, come short or be interrupted as
// a failing device or a signal would. Each answers as the system call of its name
// does (errno set on failure); the base class passes them to the system.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int stat(const char* path, struct ::stat* st);
    virtual int lstat(const char* path, struct ::stat* st);
    virtual int fstat(int fd, struct ::stat* st);
    virtual int mkdir(const char* path, mode_t mode);
    // The names in a folder, "." and ".." left out; -1 when it cannot be listed.
    virtual int listFolder(const char* path, std::vector<std::string>& names);
    virtual int open(const char* path, int flags);
    // mkostemp: makes and opens a new file, filling in the pattern's XXXXXX.
    virtual int makeTemporary(char* pattern, int flags);
    virtual int flock(int fd, int operation);
    virtual ssize_t read(int fd, void* buf, std::size_t n);
    virtual ssize_t write(int fd, const void* buf, std::size_t n);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int close(int fd);
};

}  // namespace engine
