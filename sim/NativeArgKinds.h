#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/NativeExtension.h"

namespace sim {

// The argument kinds of each native function of one extension, as its native
// interface fixes them, so that a simulated native side can refuse a call whose
// arguments a real one would misread. Each function's kinds are a string, one
// letter per argument in order:
//   T  text (a text or null)
//   I  32-bit signed integer
//   R  64-bit real
//   B  boolean
class NativeArgKinds {
public:
    explicit NativeArgKinds(std::map<std::string, std::string, std::less<>> kinds);

    // The publisher SDK's extension and the play-games extension.
    static const NativeArgKinds& sdk();
    static const NativeArgKinds& playGames();

    bool knows(std::string_view function) const;
    // The kinds of a known function, or nullopt.
    std::optional<std::string> kindsOf(std::string_view function) const;
    const std::set<std::string>& functions() const { return names_; }

    // Why a call of a known function does not match its kinds ("ffiX: argument 2
    // must be an integer, got a text"; "ffiX: takes 2 arguments, got 3"), or
    // nullopt when it matches. An unknown function gives nullopt: telling it
    // apart is the caller's rule.
    std::optional<std::string> mismatch(std::string_view function,
                                        const engine::NativeArgs& args) const;

    // What a kind letter names and what a value is, as the messages say them.
    static std::string kindName(char kind);
    static std::string valueKind(const engine::NativeValue& value);

private:
    std::map<std::string, std::string, std::less<>> kinds_;
    std::set<std::string> names_;
};

}  // namespace sim
