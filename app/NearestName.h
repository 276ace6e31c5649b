#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The known name a mistyped one was likely meant as, for messages: the one of
// fewest edits, where an edit of letter case alone counts less than others.
class NearestName {
public:
    // The nearest of `known` to `word` (the first of equals); empty when none is known.
    static std::string among(std::string_view word, const std::vector<std::string>& known);
    // " (the nearest is 'Win')", quoted and bounded; empty when none is known.
    static std::string hint(std::string_view word, const std::vector<std::string>& known);
};

}  // namespace app
