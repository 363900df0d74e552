#pragma once

#include <cstddef>

// A test program that links this has its `operator new` replaced, for the library too.

namespace standin {

/// How often the calling thread has allocated so far.
long AllocationsOfThisThread();

/// While it lives, every allocation of more than `bytes` fails, on any thread.
class CAllocationLimit {
public:
    explicit CAllocationLimit(std::size_t bytes);
    ~CAllocationLimit();

    CAllocationLimit(const CAllocationLimit&) = delete;
    CAllocationLimit& operator=(const CAllocationLimit&) = delete;

    /// How many allocations it has refused.
    [[nodiscard]] static long Refusals();
};

}  // namespace standin
