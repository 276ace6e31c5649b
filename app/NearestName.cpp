#include "app/NearestName.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/InputQuote.h"

namespace app {

namespace {

// Only the start of an overlong word is compared: the cost grows with its length.
constexpr std::size_t kCompared = 64;

int lower(char c) {
    return std::tolower(static_cast<unsigned char>(c));
}

// Edits from `a` to `b`: 2 for an insertion, a deletion or another letter, 1 for
// a letter of the other case.
std::size_t distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = 2 * j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = 2 * i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1]                 ? 0
                                       : lower(a[i - 1]) == lower(b[j - 1]) ? 1
                                                                            : 2;
            const std::size_t next = std::min({row[j] + 2, row[j - 1] + 2, diagonal + change});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string NearestName::among(std::string_view word, const std::vector<std::string>& known) {
    word = word.substr(0, kCompared);
    const std::string* best = nullptr;
    std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
    for (const auto& name : known) {
        const std::size_t d = distance(word, name);
        if (d < bestDistance) {
            bestDistance = d;
            best = &name;
        }
    }
    return best == nullptr ? std::string() : *best;
}

std::string NearestName::hint(std::string_view word, const std::vector<std::string>& known) {
    const std::string nearest = among(word, known);
    return nearest.empty() ? std::string()
                           : " (the nearest is " + engine::InputQuote::quoted(nearest) + ")";
}

}  // namespace app
