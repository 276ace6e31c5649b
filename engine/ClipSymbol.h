#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// One library symbol: a clip's timeline and its named children.
struct ClipSymbol {
    // A named child instance of the symbol.
    struct Child {
        enum class Kind { Symbol, Text, Container };
        std::string name;
        Kind kind = Kind::Container;
        std::string symbol;  // Kind::Symbol: the child's symbol
        std::string text;    // Kind::Text: the initial text
        double x = 0;
        double y = 0;
        // Absent: the child symbol's own size (0 for texts and containers).
        std::optional<double> width;
        std::optional<double> height;
        // Absent: the child symbol's own flags (true for texts and containers).
        std::optional<bool> mouseEnabled;
        std::optional<bool> mouseChildren;
        bool visible = true;
    };

    std::string name;
    int frames = 1;
    // The frames where the art stops the clip.
    std::vector<int> stops;
    // The symbol's own box (its art).
    double width = 0;
    double height = 0;
    // Whether a clip of the symbol takes presses, and whether its children do.
    bool mouseEnabled = true;
    bool mouseChildren = true;
    // A registered C++ behaviour to make the clip with (empty: none).
    std::string behaviour;
    std::vector<Child> children;
    // Where it was defined (file name), for messages.
    std::string source;
};

}  // namespace engine
