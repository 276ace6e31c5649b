#include "sim/AnswerTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace sim {
namespace {

struct Side {};

engine::NativeValue none(Side&, const std::string&, const engine::NativeArgs&) {
    return {};
}

// A name listed twice would leave one of its handlers silently unused.
TEST(AnswerTableTest, ANameListedTwiceIsRefused) {
    EXPECT_THROW((AnswerTable<Side>{{"ffiA", none}, {"ffiB", none}, {"ffiA", none}}),
                 std::logic_error);
}

}  // namespace
}  // namespace sim
