#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>

namespace OMBRELAPI {
namespace detail {

template <std::size_t Count>
[[gnu::always_inline]] inline __m128i LoadBytes(const char* bytes) {
    if constexpr (Count == 16) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    } else if constexpr (Count == 8) {
        return _mm_loadu_si64(bytes);
    } else {
        return _mm_cvtsi32_si128(static_cast<unsigned char>(*bytes));
    }
}

}  // namespace detail

/// Whether `CutText` would leave these N bytes as they are: the last is zero, and no zero is followed by anything else.
/// That holds for nearly every text that a server sends, and is many times cheaper to check than to bring about.
template <std::size_t N>
[[gnu::always_inline]] inline bool IsCutAlready(const char* text) {
    // The pairs of neighbours are taken many at a time; the last step overlaps the one before it.
    constexpr std::size_t kPairs = N - 1;
    constexpr std::size_t kStep = kPairs >= 16 ? 16 : kPairs >= 8 ? 8 : 1;
    const __m128i zero{};
    __m128i stray{};
    for (std::size_t done = 0; done < kPairs; done += kStep) {
        const char* bytes = text + std::min(done, kPairs - kStep);
        stray |= _mm_cmpeq_epi8(detail::LoadBytes<kStep>(bytes), zero) & detail::LoadBytes<kStep>(bytes + 1);
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(stray, zero)) == 0xFFFF && text[N - 1] == '\0';
}

}  // namespace OMBRELAPI
