#include "engine/RegularFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

RegularFile::Result RegularFile::read(const std::string& path, std::uint64_t maxBytes) {
    Result r;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.fd < 0) {
        r.failure = Failure::Open;
        r.error = errno;
        return r;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.failure = Failure::NotRegular;
        return r;
    }
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > maxBytes) {
        r.failure = Failure::TooLarge;
        return r;
    }
    r.bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < r.bytes.size()) {
        const ssize_t n = ::read(file.fd, r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.failure = Failure::Read;
            r.error = errno;
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    r.bytes.resize(got);
    return r;
}

}  // namespace engine
