#pragma once
// Measures the heap memory the calling thread takes while a meter lives: the most bytes it held at
// once above what it held when the meter started. A deterministic figure, for tests that bound the
// memory a piece of work may cost; other threads are not counted.
//
//   AllocationMeter meter;
//   ImportTheSheet();
//   EXPECT_LT(meter.peakBytes(), 64u << 20);
//
// Under AddressSanitizer it counts through the sanitizer's allocation hooks; otherwise through the
// global operator new and delete, which this library replaces. Meters do not nest.

#include <cstddef>

namespace support {

class AllocationMeter {
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    std::size_t peakBytes() const;
    // Allocations made while the meter lived.
    std::size_t allocations() const;
};

}  // namespace support
