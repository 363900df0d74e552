#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace OMBRELAPI {

/// A growable array of uninitialised bytes that reports a failed allocation rather than throwing.
struct BuffContainer {
    static constexpr std::size_t kLargestKeptCapacity = std::size_t{4} * 1024 * 1024;

    std::unique_ptr<char[]> Data;
    std::size_t Capacity = 0;

    /// Makes room for `needed` bytes and keeps the first `kept`. It grows to twice the need, so that filling it costs
    /// linear time. On failure nothing changes.
    [[nodiscard]] bool Reserve(std::size_t needed, std::size_t kept) {
        if (needed <= Capacity) {
            return true;
        }
        try {
            auto grown = std::make_unique_for_overwrite<char[]>(2 * needed);
            std::copy_n(Data.get(), kept, grown.get());
            Data = std::move(grown);
            Capacity = 2 * needed;
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    /// Whether a huge frame or a burst has made it so large that its holder should give it back once it is empty.
    [[nodiscard]] bool IsOversized() const { return Capacity > kLargestKeptCapacity; }

    void FreeData() { *this = {}; }
};

}  // namespace OMBRELAPI
