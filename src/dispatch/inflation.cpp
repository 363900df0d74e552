#include "dispatch/inflation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "transport/compression.h"

namespace OMBRELAPI {
namespace {

constexpr std::int64_t kFirstRatio = 50;
constexpr std::int64_t kFirstMargin = 128;
constexpr std::int64_t kLz4LargestRatio = 255;
constexpr std::int64_t kLargestCapacity = std::numeric_limits<int>::max();
constexpr int kLargestHeapBuffer = 512 * 1024;

}  // namespace

std::optional<BorrowedBytes> CInflation::Inflate(BorrowedBytes block) {
    std::int64_t capacity = std::ssize(block) * kFirstRatio + kFirstMargin;
    if (capacity > kLargestCapacity) {
        return std::nullopt;
    }
    const std::int64_t limit = std::min(std::ssize(block) * kLz4LargestRatio, kLargestCapacity);
    const int blockSize = static_cast<int>(block.size());

    // Records are mostly zeros, so a sound block can outgrow the first guess. Rubbish earns no larger buffer.
    for (;; capacity = std::min(2 * capacity, limit)) {
        const int room = static_cast<int>(capacity);
        char* buffer = AcquireBuffer(room);
        if (buffer == nullptr) {
            return std::nullopt;
        }
        if (int size = room; CompressionAlgorithms::lz4_decompress(block.data(), blockSize, buffer, size)) {
            return BorrowedBytes(buffer, size);
        }
        if (capacity >= limit || !CompressionAlgorithms::lz4_fills_capacity(block.data(), blockSize, buffer, room)) {
            return std::nullopt;
        }
    }
}

char* CInflation::AcquireBuffer(int capacity) {
    ReleaseBuffer();
    if (capacity > kLargestHeapBuffer) {
        try {
            m_Lent = CBufferContainerMgr::GetInstance()->FetchABuffer(capacity);
            return m_Lent.Data;
        } catch (const std::bad_alloc&) {
            // The pool wants more than this block does, so the heap may still have enough.
        }
    }
    try {
        m_pHeapBuffer = std::make_unique_for_overwrite<char[]>(capacity);
        return m_pHeapBuffer.get();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void CInflation::ReleaseBuffer() {
    m_pHeapBuffer.reset();
    if (m_Lent.InUse) {
        CBufferContainerMgr::GetInstance()->ReturnABuffer(m_Lent);
        m_Lent = {};
    }
}

}  // namespace OMBRELAPI
