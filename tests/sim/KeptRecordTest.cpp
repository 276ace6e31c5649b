#include "sim/KeptRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace sim {
namespace {

// A long run turns records off so that its memory does not grow with its
// length: what arrives meanwhile is dropped, not held out of sight.
TEST(KeptRecordTest, WhatArrivesWhileRecordsAreOffIsNeverKept) {
    bool keep = true;
    KeptRecord<int> record(keep, "the side");
    record.push_back(1);
    keep = false;
    for (int i = 0; i < 1000; ++i)
        record.push_back(i);
    EXPECT_THROW(record.entries(), std::logic_error);
    keep = true;
    record.push_back(2);
    EXPECT_EQ(record.entries(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace sim
