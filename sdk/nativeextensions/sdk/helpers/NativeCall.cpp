#include "sdk/nativeextensions/sdk/helpers/NativeCall.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Json.h"
#include "engine/SecretMask.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions::sdk::helpers {

std::optional<engine::NativeValue> NativeCall::run(const std::string& logLine,
                                                   const std::string& function,
                                                   engine::NativeArgs args, Platform platform) {
    if (!Nuvolane::isSupported()) {
        return std::nullopt;
    }
    Nuvolane::Log(logLine);
    if ((platform == Platform::AndroidOnly && !Nuvolane::isAndroid()) ||
        (platform == Platform::IOSOnly && !Nuvolane::isiOS())) {
        return std::nullopt;
    }
    return Nuvolane::callNative(function, std::as_const(args));
}

void NativeCall::none(const std::string& logLine, const std::string& function,
                      engine::NativeArgs args, Platform platform) {
    run(logLine, function, std::move(args), platform);
}

NativeCall::Text NativeCall::text(const std::string& logLine, const std::string& function,
                                  engine::NativeArgs args, Platform platform) {
    const auto answer = run(logLine, function, std::move(args), platform);
    return answer ? readText(*answer) : std::nullopt;
}

double NativeCall::real(const std::string& logLine, const std::string& function,
                        engine::NativeArgs args, Platform platform) {
    const auto answer = run(logLine, function, std::move(args), platform);
    return answer ? readReal(*answer) : 0;
}

bool NativeCall::boolText(const std::string& logLine, const std::string& function,
                          engine::NativeArgs args, Platform platform) {
    const auto answer = run(logLine, function, std::move(args), platform);
    return answer && readBoolText(*answer);
}

bool NativeCall::boolTextWithAnswerLine(const std::string& logLine, const std::string& answerPrefix,
                                        const std::string& function, engine::NativeArgs args) {
    const auto answer = run(logLine, function, std::move(args));
    if (!answer) {
        return false;
    }
    Nuvolane::Log(answerPrefix + join(*answer));
    return readBoolText(*answer);
}

NativeCall::Text NativeCall::readText(const engine::NativeValue& answer) {
    if (const auto* s = std::get_if<std::string>(&answer)) {
        return *s;
    }
    return std::nullopt;
}

double NativeCall::readReal(const engine::NativeValue& answer) {
    const auto* s = std::get_if<std::string>(&answer);
    return s ? engine::toNumber(std::string_view(*s)) : 0;
}

bool NativeCall::readBoolText(const engine::NativeValue& answer) {
    const auto* s = std::get_if<std::string>(&answer);
    if (!s) {
        return false;
    }
    if (*s == "0") {
        return true;
    }
    static constexpr std::string_view TRUE_TEXT = "true";
    return std::equal(s->begin(), s->end(), TRUE_TEXT.begin(), TRUE_TEXT.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string NativeCall::join(const engine::NativeValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return engine::SecretMask::text(v);
            } else {
                return engine::numberToString(static_cast<double>(v));
            }
        },
        value);
}

std::string NativeCall::join(const Text& value) {
    return value ? engine::SecretMask::text(*value) : "null";
}

}  // namespace nativeextensions::sdk::helpers
