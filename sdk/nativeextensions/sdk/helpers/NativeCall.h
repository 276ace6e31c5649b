#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/NativeExtension.h"

namespace nativeextensions::sdk::helpers {

// The steps that every wrapper operation of the façade shares, so that most
// operations are one line:
//   1. on an unsupported device: nothing at all (no log line, no call), neutral answer;
//   2. one log line through Nuvolane::Log;
//   3. an operation for one platform calls nothing on the other (neutral answer);
//   4. exactly one native call with the arguments as received;
//   5. the answer read by its kind (text, real, bool-text) or ignored.
// Errors of the native call reach the caller unchanged.
class NativeCall {
public:
    using Text = std::optional<std::string>;
    enum class Platform { Both, AndroidOnly, IOSOnly };

    // Steps 1 to 4. The raw answer, or nullopt when nothing was called.
    static std::optional<engine::NativeValue> run(const std::string& logLine,
                                                  const std::string& function,
                                                  engine::NativeArgs args = {},
                                                  Platform platform = Platform::Both);

    // Steps 1 to 5 for each answer kind; the neutral answer when nothing was called.
    static void none(const std::string& logLine, const std::string& function,
                     engine::NativeArgs args = {}, Platform platform = Platform::Both);
    static Text text(const std::string& logLine, const std::string& function,
                     engine::NativeArgs args = {}, Platform platform = Platform::Both);
    static double real(const std::string& logLine, const std::string& function,
                       engine::NativeArgs args = {}, Platform platform = Platform::Both);
    static bool boolText(const std::string& logLine, const std::string& function,
                         engine::NativeArgs args = {}, Platform platform = Platform::Both);
    // Bool-text, with a second log line after the call: answerPrefix and the raw answer.
    static bool boolTextWithAnswerLine(const std::string& logLine, const std::string& answerPrefix,
                                       const std::string& function, engine::NativeArgs args = {});

    // Answer kinds.
    // Text: the answer when it is text, null otherwise.
    static Text readText(const engine::NativeValue& answer);
    // Real: the answer's text as a number; null and "" give 0, other text NaN.
    static double readReal(const engine::NativeValue& answer);
    // Bool-text: "true" in any letter case, or exactly "0"; false for anything else.
    static bool readBoolText(const engine::NativeValue& answer);

    // Values joined into log lines: null as "null", booleans as true/false, a
    // text as SecretMask shows it (it may have come from outside).
    static std::string join(const engine::NativeValue& value);
    static std::string join(const Text& value);

    // Plain arguments: an empty Text and nullptr are null, texts stay texts.
    static engine::NativeValue arg(const Text& v) {
        return v ? engine::NativeValue(*v) : engine::NativeValue{};
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Text>) static engine::NativeValue arg(T&& v) {
        return engine::toNativeValue(std::forward<T>(v));
    }
    template <class... A>
    static engine::NativeArgs args(A&&... a) {
        return engine::NativeArgs{arg(std::forward<A>(a))...};
    }
};

}  // namespace nativeextensions::sdk::helpers
