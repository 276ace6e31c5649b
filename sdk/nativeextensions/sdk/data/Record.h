#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/helpers/JSONHelper.h"

// The one way every SDK record parses and writes itself.
//
// A record class R derives from Record<R> and lists its fields once, in
// declaration order, in `static constexpr auto fields()`; that list drives both
// FromJSONString/FromJSONObject and toJSON. Field kinds follow the member type:
//   std::int32_t  0      number truncated toward zero and wrapped; decimal text; true 1
//   Text          null   text unchanged; numbers and booleans as their text
//   bool          false  false, 0, NaN, "" are false; everything else true
//   double        NaN    number; decimal text; true 1; other text NaN
//   json::Value   null   the decoded value itself
//   List<T>       null   one T::FromJSONObject per array element
//   Nested<T>     null   T::FromJSONObject of the member
// A member that is absent or null leaves the default. A class with deviations
// adds `static void prepare(R&)` (runs once the source is known not to be null)
// or uses custom()/writeOnly() fields.
namespace nativeextensions::sdk::data {

using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;
template <class T>
using Nested = std::shared_ptr<T>;

namespace convert {
std::int32_t toInt32(const engine::json::Value& v);
std::string toText(const engine::json::Value& v);
bool toBoolean(const engine::json::Value& v);
double toReal(const engine::json::Value& v);
// Elements of a list member: an array's elements, an object's member values, and
// nothing for a scalar.
std::vector<engine::json::Value> listElements(const engine::json::Value& v);
}  // namespace convert

template <class R>
class Record;

namespace field {

template <class T>
struct IsRecord : std::bool_constant<std::is_base_of_v<Record<T>, T>> {};

template <class M>
void read(M& out, const engine::json::Value& v) {
    namespace json = engine::json;
    if constexpr (std::is_same_v<M, std::int32_t>) {
        out = convert::toInt32(v);
    } else if constexpr (std::is_same_v<M, Text>) {
        out = convert::toText(v);
    } else if constexpr (std::is_same_v<M, bool>) {
        out = convert::toBoolean(v);
    } else if constexpr (std::is_same_v<M, double>) {
        out = convert::toReal(v);
    } else if constexpr (std::is_same_v<M, json::Value>) {
        out = v;
    } else if constexpr (requires { typename M::value_type::value_type; }) {
        using T = typename M::value_type::value_type;  // List<T>
        std::vector<T> items;
        for (const auto& e : convert::listElements(v))
            items.push_back(T::FromJSONObject(e));
        out = std::move(items);
    } else {
        using T = typename M::element_type;  // Nested<T>
        out = std::make_shared<T>(T::FromJSONObject(v));
    }
}

template <class M>
engine::json::Value write(const M& m) {
    namespace json = engine::json;
    if constexpr (std::is_same_v<M, std::int32_t> || std::is_same_v<M, double>) {
        return json::Value(static_cast<double>(m));
    } else if constexpr (std::is_same_v<M, bool>) {
        return json::Value(m);
    } else if constexpr (std::is_same_v<M, Text>) {
        return m ? json::Value(*m) : json::Value();
    } else if constexpr (std::is_same_v<M, json::Value>) {
        return m;
    } else if constexpr (requires { typename M::value_type::value_type; }) {
        if (!m)
            return {};
        json::Array items;
        for (const auto& e : *m)
            items.push_back(e.toJSON());
        return json::Value::array(std::move(items));
    } else {
        return m ? m->toJSON() : json::Value();
    }
}

// A field whose member is read and written by the standard rules.
template <class R, class M>
struct Standard {
    const char* key;
    M R::*member;
    void parse(R& r, const engine::json::Value& source) const {
        const auto* v = source.get(key);
        if (v && !v->isNull())
            read(r.*member, *v);
    }
    void emit(const R& r, engine::json::Object& o) const { o.set(key, write(r.*member)); }
};

// A field with its own reader (given a present, non-null member) and writer.
template <class R, class M, class Reader, class Writer>
struct Custom {
    const char* key;
    M R::*member;
    Reader reader;
    Writer writer;
    void parse(R& r, const engine::json::Value& source) const {
        const auto* v = source.get(key);
        if (v && !v->isNull())
            reader(r.*member, *v);
    }
    void emit(const R& r, engine::json::Object& o) const { o.set(key, writer(r.*member)); }
};

// A field that the parse never reads but the JSON form shows.
template <class R, class M>
struct WriteOnly {
    const char* key;
    M R::*member;
    void parse(R&, const engine::json::Value&) const {}
    void emit(const R& r, engine::json::Object& o) const { o.set(key, write(r.*member)); }
};

}  // namespace field

template <class R, class M>
constexpr field::Standard<R, M> standard(const char* key, M R::*member) {
    return {key, member};
}
template <class R, class M, class Reader, class Writer>
constexpr field::Custom<R, M, Reader, Writer> custom(const char* key, M R::*member, Reader reader,
                                                     Writer writer) {
    return {key, member, reader, writer};
}
template <class R, class M>
constexpr field::WriteOnly<R, M> writeOnly(const char* key, M R::*member) {
    return {key, member};
}

template <class R>
class Record {
public:
    // Never fail and never answer "no record": bad input gives the defaults.
    static R FromJSONString(const Text& jsonString) { return FromJSON(jsonString, nullptr); }
    static R FromJSONObject(const engine::json::Value& jsonObject) {
        return FromJSON(std::nullopt, &jsonObject);
    }

    // The record as a JSON object: its fields under their keys, in declaration order.
    engine::json::Value toJSON() const {
        auto obj = std::make_shared<engine::json::Object>();
        std::apply([&](const auto&... f) { (f.emit(self(), *obj), ...); }, R::fields());
        return engine::json::Value(obj);
    }
    std::string toJSONString() const { return engine::json::stringify(toJSON()); }

private:
    const R& self() const { return static_cast<const R&>(*this); }

    static R FromJSON(const Text& jsonString, const engine::json::Value* jsonObject) {
        R r{};
        engine::json::Value decoded;
        const engine::json::Value* source = jsonObject;
        if (jsonString) {
            decoded = helpers::JSONHelper::JsonDecodeString(jsonString);
            source = &decoded;
        }
        if (!source || source->isNull())
            return r;
        if constexpr (requires { R::prepare(r); })
            R::prepare(r);
        std::apply([&](const auto&... f) { (f.parse(r, *source), ...); }, R::fields());
        return r;
    }
};

}  // namespace nativeextensions::sdk::data
