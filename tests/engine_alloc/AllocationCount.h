#pragma once

namespace engine::test_support {

// Counts the heap allocations (operator new) made while it lives. This binary
// replaces the global operator new to count them (AllocationCount.cpp), which is
// why it is a test binary of its own.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    long value() const;
};

}  // namespace engine::test_support
