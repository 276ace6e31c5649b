#pragma once

#include <string>
#include <vector>

namespace sdktest {

// Every secret below contains this text; no log line may.
inline constexpr const char* kSecretMark = "SECRETTOK";

// Status levels that carry a token, well-formed or not, as a native side or a
// damaged transport might send them.
inline const std::vector<std::string>& secretLevels() {
    static const std::vector<std::string> levels = {
        // Well-formed.
        R"({"token":"SECRETTOK1","rewardType":"gems"})",
        R"({"a":{"AuthToken":"SECRETTOK2"},"b":[{"purchaseToken":"SECRETTOK3"}]})",
        // Truncated: after the value, inside it, after the key.
        R"({"token":"SECRETTOK4","rewardType":)",
        R"({"token":"SECRETTOK5)",
        R"({"token":"SECRETTOK6")",
        R"({"token" :  "SECRETTOK7)",
        // Nested and truncated; a list or object as the value.
        R"({"a":{"authToken":"SECRETTOK8","b":[{"purchaseToken":"SECRETTOK9")",
        R"({"token":{"inner":"SECRETTOKa")",
        R"({"token":["SECRETTOKb",)",
        // Other letter cases, a bare value, a trailing comma.
        R"({"SocialTOKEN" : "SECRETTOKc", })",
        R"({"TOKEN":SECRETTOKd})",
        // Escaped quotes inside values, an escaped key.
        R"({"token":"SECRETTOKe\"still secret\\\"too","x":)",
        R"({"note":"say \"token\": \"x\"","token":"SECRETTOKf")",
        R"({"\u0074oken":"SECRETTOKg")",
        // Out of step: a quote missing before the key.
        R"({"a":"b"token":"SECRETTOKh"})",
        // A control byte in the value, and a long text cut by the bound.
        "{\"token\":\"SECRETTOKi\x01\",\"x\":",
        R"({"pad":")" + std::string(300, 'x') + R"(","token":"SECRETTOKj",)",
        // The token's only place inside a list.
        R"({"b":[{"purchaseToken":"SECRETTOKk"}]})",
        R"({"b":[{"purchaseToken":"SECRETTOKl"}])",
        // Texts that hold JSON (a wallet, a token level), whole and cut.
        R"({"wallet":"{\"token\":\"SECRETTOKm\"}"})",
        R"("{\"authToken\":\"SECRETTOKn\"}")",
        R"({"inventory":"[{\"content\":\"{\\\"token\\\":\\\"SECRETTOKo\\\"}\"}]"})",
        R"({"wallet":"{\"token\":\"SECRETTOKp)",
        // Keys in single quotes, bare, with a comment before the colon.
        R"({'token':'SECRETTOKq')",
        R"({n:1, token: SECRETTOKr)",
        R"({"token" /* c */ : "SECRETTOKs")",
    };
    return levels;
}

}  // namespace sdktest
