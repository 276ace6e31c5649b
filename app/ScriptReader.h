#pragma once

#include <istream>
#include <string>

namespace app {

// A script's lines as read from a file or a stream, numbered from 1. A UTF-8
// byte-order mark before the first line (editors write one) is not part of it.
class ScriptReader {
public:
    explicit ScriptReader(std::istream& in) : in_(in) {}

    // Line 1 (empty when there is none), read once: its options are needed
    // before the run starts, and next() still answers it first.
    const std::string& firstLine();
    // The next line into `text`; false at the end of the script.
    bool next(std::string& text);
    // The number of the line next() answered last.
    int number() const { return number_; }

private:
    std::istream& in_;
    std::string first_;
    bool firstRead_ = false;
    bool hasFirst_ = false;
    int number_ = 0;
};

}  // namespace app
