#include <nlohmann/json.hpp>

#include <vector>

#include "engine/Json.h"
#include "engine/SecretMask.h"

namespace engine::json {

namespace {

// Builds our values from nlohmann's SAX events; the grammar stays the library's.
class Builder {
public:
    using nj = nlohmann::json;

    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(nj::number_integer_t i) { return put(Value(static_cast<double>(i))); }
    bool number_unsigned(nj::number_unsigned_t u) { return put(Value(static_cast<double>(u))); }
    bool number_float(nj::number_float_t d, const nj::string_t&) { return put(Value(d)); }
    bool string(nj::string_t& s) { return put(Value(std::move(s))); }
    bool binary(nj::binary_t&) {
        error_ = "binary values are not JSON";
        return false;
    }

    bool start_object(std::size_t) {
        auto object = std::make_shared<Object>();
        if (!open(Value(object)))
            return false;
        stack_.push_back(Frame{nullptr, object.get(), {}});
        return true;
    }
    bool key(nj::string_t& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        auto array = std::make_shared<Array>();
        if (!open(Value(array)))
            return false;
        stack_.push_back(Frame{array.get(), nullptr, {}});
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string what = ex.what();
        auto close = what.find("] ");
        error_ = (what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
                     ? what.substr(close + 2)
                     : what;
        // The library quotes the text it read last, whole and raw: it may be a
        // secret, so no message shows it ("last read" is left out, any other
        // quote has its length in its place). What the library expected stays.
        const std::string lastRead = "; last read: '" + lastToken + "'";
        const std::string quote = "'" + lastToken + "'";
        if (const auto at = error_.find(lastRead); at != std::string::npos)
            error_.erase(at, lastRead.size());
        else if (const auto cut = error_.find("; last read: "); cut != std::string::npos)
            error_.erase(cut);
        else if (const auto q = error_.find(quote); !lastToken.empty() && q != std::string::npos)
            error_.replace(q, quote.size(), SecretMask::withheld(lastToken.size()));
        return false;
    }

    Value& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    struct Frame {
        Array* array;     // the list being filled, or
        Object* object;   // the object being filled
        std::string key;  // its pending member name
    };

    bool open(Value container) {
        if (stack_.size() >= kMaxDepth) {
            error_ = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        // The container enters its parent now, so insertion order is the text's order.
        return put(std::move(container));
    }

    bool put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
        } else if (Frame& f = stack_.back(); f.array != nullptr) {
            f.array->push_back(std::move(v));
        } else {
            f.object->set(std::move(f.key), std::move(v));
        }
        return true;
    }

    std::vector<Frame> stack_;
    Value root_;
    std::string error_;
};

}  // namespace

std::optional<Value> tryParse(std::string_view text, std::string* error) {
    Builder builder;
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
    if (!ok) {
        if (error != nullptr)
            *error = builder.error().empty() ? "invalid JSON" : builder.error();
        return std::nullopt;
    }
    return std::move(builder.root());
}

Value parse(std::string_view text) {
    std::string error;
    auto v = tryParse(text, &error);
    if (!v)
        throw ParseError(error);
    return std::move(*v);
}

}  // namespace engine::json
