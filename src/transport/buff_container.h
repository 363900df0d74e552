#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace OMBRELAPI {

/// A growable array of uninitialised bytes that reports a failed allocation rather than throwing.
struct BuffContainer {
    /// A larger array comes straight from the system. Having freed one, malloc would keep tens of MiB from then on.
    static constexpr std::size_t kLargestKeptCapacity = std::size_t{4} * 1024 * 1024;

    struct Deleter {
        std::size_t Size;

        void operator()(char* bytes) const {
            if (Size > kLargestKeptCapacity) {
                munmap(bytes, Size);
            } else {
                delete[] bytes;
            }
        }
    };
    using Array = std::unique_ptr<char[], Deleter>;

    Array Data;
    std::size_t Capacity = 0;

    /// Makes room for `needed` bytes and keeps the first `kept`. It grows to twice the need, so that filling it costs
    /// linear time. On failure nothing changes.
    [[nodiscard]] bool Reserve(std::size_t needed, std::size_t kept) {
        if (needed <= Capacity) {
            return true;
        }
        Array grown(Allocate(2 * needed), Deleter{2 * needed});
        if (!grown) {
            return false;
        }
        std::copy_n(Data.get(), kept, grown.get());
        Data = std::move(grown);
        Capacity = 2 * needed;
        return true;
    }

    /// Whether a huge frame or a burst has made it so large that its holder should give it back once it is empty.
    [[nodiscard]] bool IsOversized() const { return Capacity > kLargestKeptCapacity; }

    void FreeData() { *this = {}; }

private:
    static char* Allocate(std::size_t size) {
        if (size <= kLargestKeptCapacity) {
            return new (std::nothrow) char[size];
        }
        void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return pages != MAP_FAILED ? static_cast<char*>(pages) : nullptr;
    }
};

}  // namespace OMBRELAPI
