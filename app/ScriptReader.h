#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace app {

// A script's lines as read from a file or a stream, numbered from 1. A UTF-8
// byte-order mark before the first line (editors write one) is not part of it.
class ScriptReader {
public:
    // The longest line read: a stream without newlines (a device, a runaway
    // generator) would otherwise take all memory.
    static constexpr std::size_t kMaxLine = 1 << 20;

    explicit ScriptReader(std::istream& in) : in_(in) {}

    // Line 1 (empty when there is none, or when it is longer than kMaxLine), read
    // once: its options are needed before the run starts, and next() still
    // answers it first.
    const std::string& firstLine();
    // The next line into `text`; false at the end of the script. Throws
    // ScriptError for a line longer than kMaxLine.
    bool next(std::string& text);
    // The number of the line next() answered last.
    int number() const { return number_; }

private:
    // Up to the next newline, at most kMaxLine bytes of it; false at the end.
    bool readLine(std::string& text);

    std::istream& in_;
    std::string first_;
    bool firstRead_ = false;
    bool hasFirst_ = false;
    bool firstTooLong_ = false;
    bool tooLong_ = false;
    int number_ = 0;
};

}  // namespace app
