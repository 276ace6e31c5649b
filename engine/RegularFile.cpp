/*
 * Reads a regular file into a string under a byte cap. The path is checked first, then opened, and
 * the open descriptor is checked again before the read loop starts. Failures come back as a Result
 * with a reason, plus errno where a system call failed.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/FileDescriptor.h"

namespace engine {

namespace {

RegularFile::Result failed(RegularFile::Failure failure, int error = 0) {
    RegularFile::Result r;
    r.failure = failure;
    r.error = error;
    return r;
}

}  // namespace

RegularFile::Result RegularFile::read(const std::string& path, std::uint64_t maxBytes) {
    SystemCalls system;
    return read(path, maxBytes, system);
}

RegularFile::Result RegularFile::read(const std::string& path, std::uint64_t maxBytes,
                                      SystemCalls& calls) {
    struct stat st {};
    if (calls.stat(path.c_str(), &st) != 0)
        return failed(Failure::Open, errno);
    if (!S_ISREG(st.st_mode))
        return failed(Failure::NotRegular);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return failed(Failure::TooLarge);

    FileDescriptor file(calls.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
                        calls);
    if (file.get() < 0)
        return failed(Failure::Open, errno);
    // Refills st from the open descriptor, so the type check and the reserve below describe the
    // file actually read.
    if (calls.fstat(file.get(), &st) != 0)
        return failed(Failure::Read, errno);
    if (!S_ISREG(st.st_mode))
        return failed(Failure::NotRegular);
    Result r;
    // Capped because the file may have grown past maxBytes since the first size check.
    r.bytes.reserve(
        static_cast<std::size_t>(std::min(static_cast<std::uint64_t>(st.st_size), maxBytes)));
    char buf[8192];
    // One byte past the cap tells a file at the cap from a larger one.
    while (r.bytes.size() <= maxBytes) {
        // With maxBytes 10000, full reads ask for 8192 and then 1809 bytes; reaching 10001 ends
        // the loop as TooLarge.
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(sizeof buf, maxBytes + 1 - r.bytes.size()));
        const ssize_t n = calls.read(file.get(), buf, want);
        if (n < 0) {
            const int err = errno;
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (err == EINTR)
                continue;
            return failed(Failure::Read, err);
        }
        if (n == 0)
            return r;
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    return failed(Failure::TooLarge);
}

}  // namespace engine
