/*
 * Holds five optional texts describing one asset of a promotion. They are set by the constructor
 * and read through const references, so a reference from a getter must not outlive the asset.
 */
#pragma once

#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::promotions {

// A named asset that a promotion shows.
class GameAsset {
public:
    using Text = std::optional<std::string>;
    // All five parameters have the same type, so only their order keeps, say, locale and position
    // apart.
    GameAsset(Text name, Text locale, Text position, Text type, Text value)
        : Name(std::move(name)),
          Locale(std::move(locale)),
          Position(std::move(position)),
          Type(std::move(type)),
          Value(std::move(value)) {}

    const Text& GetName() const { return Name; }
    const Text& GetLocale() const { return Locale; }
    const Text& GetPosition() const { return Position; }
    const Text& GetType() const { return Type; }
    const Text& GetValue() const { return Value; }

private:
    Text Name;
    Text Locale;
    Text Position;
    Text Type;
    Text Value;
};

}  // namespace nativeextensions::sdk::helpers::promotions
