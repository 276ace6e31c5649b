/*
 * Writes a Value as compact JSON text by walking it recursively and appending to a single output
 * string. Writer keeps the containers now open in path_, which serves both as depth counter and as
 * cycle check, so each enter() must be matched by a pop once the container is closed. Member names
 * and text values share writeString(), which does the escaping. A throw abandons the walk, and
 * stringify() then returns no partial text.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/InputQuote.h"
#include "engine/Json.h"

namespace engine::json {

namespace {

void writeString(std::string_view s, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else if (std::size_t len = InputQuote::utf8SequenceLength(s, i); len > 0) {
                    out.append(s.substr(i, len));
                    i += len;
                    // The whole sequence is copied and i already stands behind it, so the shared
                    // ++i below must be skipped or a byte would be lost.
                    continue;
                } else {
                    // Just one byte is consumed, so two stray bytes in a row give two replacement
                    // characters.
                    out += "\xEF\xBF\xBD";  // U+FFFD keeps the output valid JSON
                }
        }
        ++i;
    }
    out += '"';
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void write(const Value& v) {
        switch (v.type()) {
            case Type::Null:
                out_ += "null";
                break;
            case Type::Boolean:
                out_ += v.asBool() ? "true" : "false";
                break;
            case Type::Number: {
                const double d = v.asNumber();
                // The test comes first because numberToString() would give NaN or Infinity, which
                // JSON has no literal for.
                out_ += std::isfinite(d) ? numberToString(d) : "null";
                break;
            }
            case Type::String:
                writeString(v.asString(), out_);
                break;
            case Type::Array: {
                const Array& a = *v.asArray();
                enter(&a);
                out_ += '[';
                for (std::size_t i = 0; i < a.size(); ++i) {
                    if (i > 0)
                        out_ += ',';
                    write(a[i]);
                }
                out_ += ']';
                // Leaving the path here lets the same list appear again beside itself: [x, x] is
                // written twice, while an x inside x is refused.
                path_.pop_back();
                break;
            }
            case Type::Object: {
                const Object& o = *v.asObject();
                enter(&o);
                out_ += '{';
                bool first = true;
                for (const auto& [key, member] : o.members()) {
                    if (!first)
                        out_ += ',';
                    first = false;
                    writeString(key, out_);
                    out_ += ':';
                    write(member);
                }
                out_ += '}';
                path_.pop_back();
                break;
            }
        }
    }

private:
    // Called before the opening bracket. With 512 containers open the next one throws, which also
    // bounds the linear search below. Identity is compared, not content, so equal but separate
    // lists may nest.
    void enter(const void* container) {
        if (path_.size() >= kMaxDepth)
            throw std::invalid_argument("stringify: nesting too deep");
        for (const void* p : path_)
            if (p == container)
                throw std::invalid_argument("stringify: cyclic structure");
        path_.push_back(container);
    }

    std::string& out_;
    std::vector<const void*> path_;  // containers being written, outermost first
};

}  // namespace

std::string stringify(const Value& v) {
    std::string out;
    Writer(out).write(v);
    return out;
}

}  // namespace engine::json
