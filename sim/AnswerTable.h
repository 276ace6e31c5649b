#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/NativeExtension.h"

namespace sim {

// The native functions a simulated side answers, by name. Each name maps to a
// plain function of the side (a lambda without captures), which gets the side,
// the name (one handler may serve several), the arguments and whatever else the
// side passes along (`Extra`). A side keeps one static table and looks a call up
// in it, so what it answers reads as one list of names.
template <class Owner, class... Extra>
class AnswerTable {
public:
    using Handler = engine::NativeValue (*)(Owner&, const std::string& name,
                                            const engine::NativeArgs& args, Extra... extra);
    struct Row {
        std::string_view name;
        Handler handler;
    };

    // A name listed twice is a slip in the table; it throws std::logic_error.
    AnswerTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            if (!handlers_.emplace(row.name, row.handler).second)
                throw std::logic_error("answer table: " + std::string(row.name) + " listed twice");
        }
    }

    // The handler's answer, or nullopt when the side does not answer the name.
    std::optional<engine::NativeValue> answer(Owner& owner, const std::string& name,
                                              const engine::NativeArgs& args,
                                              Extra... extra) const {
        auto it = handlers_.find(name);
        if (it == handlers_.end())
            return std::nullopt;
        return it->second(owner, name, args, extra...);
    }

private:
    // The names are the literals of the rows, which outlive the table.
    std::map<std::string_view, Handler, std::less<>> handlers_;
};

}  // namespace sim
