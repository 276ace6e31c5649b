#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Reads a small file from outside whole. Only a regular file is read: the name
// is opened non-blocking, so that a FIFO or a device under it cannot stall the
// caller, and what it names is checked on the open descriptor.
class RegularFile {
public:
    enum class Failure { None, Open, NotRegular, TooLarge, Read };
    struct Result {
        Failure failure = Failure::None;
        int error = 0;  // errno of a failed open or read
        std::string bytes;
    };

    static Result read(const std::string& path, std::uint64_t maxBytes);
};

}  // namespace engine
