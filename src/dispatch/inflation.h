#pragma once

#include <memory>
#include <optional>

#include "transport/buffer_pool.h"
#include "transport/frame.h"

namespace OMBRELAPI {

/// Inflates one LZ4 block of unknown size, and holds the memory for as long as it lives.
class CInflation {
public:
    CInflation() = default;
    ~CInflation() { ReleaseBuffer(); }

    CInflation(const CInflation&) = delete;
    CInflation& operator=(const CInflation&) = delete;

    /// Nothing when the block is too large or does not inflate, or when memory ran out.
    std::optional<BorrowedBytes> Inflate(BorrowedBytes block);

private:
    char* AcquireBuffer(int capacity);
    void ReleaseBuffer();

    std::unique_ptr<char[]> m_pHeapBuffer;
    CBufferData m_Lent;
};

}  // namespace OMBRELAPI
