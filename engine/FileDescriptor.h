#pragma once

#include "engine/SystemCalls.h"

namespace engine {

// Owns an open descriptor and closes it once, through the calls that opened it.
class FileDescriptor {
public:
    FileDescriptor(int fd, SystemCalls& calls) : fd_(fd), calls_(calls) {}
    ~FileDescriptor() { reset(-1); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes the one held, if any, and holds `fd` (-1: none).
    void reset(int fd);

private:
    int fd_;
    SystemCalls& calls_;
};

}  // namespace engine
