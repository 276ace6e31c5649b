/*
 * Closes held descriptors, for the destructor as well as for callers.
 */
#include "engine/FileDescriptor.h"

namespace engine {

void FileDescriptor::reset(int fd) {
    // Descriptor 0 is valid, so it is closed too.
    if (fd_ >= 0)
        calls_.close(fd_);
    fd_ = fd;
}

}  // namespace engine
