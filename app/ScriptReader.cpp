#include "app/ScriptReader.h"

#include <string_view>

namespace app {

const std::string& ScriptReader::firstLine() {
    if (!firstRead_) {
        firstRead_ = true;
        hasFirst_ = static_cast<bool>(std::getline(in_, first_));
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
        text = first_;
        number_ = 1;
        return true;
    }
    if (!std::getline(in_, text))
        return false;
    ++number_;
    return true;
}

}  // namespace app
