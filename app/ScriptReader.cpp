/*
 * Reads a script byte by byte from the stream's buffer, so that a line can be cut off at the limit
 * before it grows further. firstLine() fills a cache once and next() hands that cached line out
 * before it reads on, so the two may be called in either order at the start.
 */
#include "app/ScriptReader.h"

#include <string_view>

#include "app/Script.h"

namespace app {

namespace {

void tooLong(int line) {
    throw ScriptError(
        line, "the line is longer than " + std::to_string(ScriptReader::kMaxLine >> 20) + " MiB");
}

}  // namespace

bool ScriptReader::readLine(std::string& text) {
    using Traits = std::char_traits<char>;
    text.clear();
    tooLong_ = false;
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr || !in_)
        return false;
    for (bool any = false;; any = true) {
        const Traits::int_type c = buffer->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in_.setstate(std::ios::eofbit);
            // A last line without a newline still counts, but a newline at the very end adds no
            // empty line after it.
            return any;
        }
        if (Traits::to_char_type(c) == '\n')
            return true;
        // Exactly kMaxLine bytes still pass; the next byte trips the limit unless it is a newline.
        if (text.size() == kMaxLine) {
            // The rest is never read: the line ends the run.
            tooLong_ = true;
            return true;
        }
        text.push_back(Traits::to_char_type(c));
    }
}

const std::string& ScriptReader::firstLine() {
    if (!firstRead_) {
        firstRead_ = true;
        hasFirst_ = readLine(first_);
        firstTooLong_ = tooLong_;
        if (firstTooLong_)
            first_.clear();
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (first_.rfind(kByteOrderMark, 0) == 0)
            first_.erase(0, kByteOrderMark.size());
    }
    return first_;
}

bool ScriptReader::next(std::string& text) {
    if (number_ == 0) {
        firstLine();
        if (!hasFirst_)
            return false;
        number_ = 1;
        if (firstTooLong_)
            tooLong(number_);
        text = first_;
        return true;
    }
    // After a line that is too long, its remainder must not be taken for a new line.
    if (tooLong_ || !readLine(text))
        return false;
    ++number_;
    if (tooLong_)
        tooLong(number_);
    return true;
}

}  // namespace app
