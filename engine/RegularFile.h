#pragma once

#include <cstdint>
#include <string>

#include "engine/SystemCalls.h"

namespace engine {

// Reads a small file whole. Only a regular file is read: what the name holds is
// looked at before it is opened (opening a device or a FIFO may block or act),
// the name is opened non-blocking, and what it names is checked again on the open
// descriptor (it may have been replaced meanwhile).
class RegularFile {
public:
    enum class Failure { None, Open, NotRegular, TooLarge, Read };
    struct Result {
        Failure failure = Failure::None;
        int error = 0;  // errno of a failed open or read
        std::string bytes;
    };

    // At most `maxBytes`; more is TooLarge, also when the file grew after it was
    // looked at. Every system call goes through `calls`.
    static Result read(const std::string& path, std::uint64_t maxBytes, SystemCalls& calls);
    // Through the system's own calls.
    static Result read(const std::string& path, std::uint64_t maxBytes);
};

}  // namespace engine
