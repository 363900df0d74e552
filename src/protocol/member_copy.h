#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "protocol/record_layout.h"

// A public record and its wire twin are one type, so what remains of copying one into the other is to clear what must
// not cross: whatever stands behind the end of a text, or behind the counted entries of an array.

namespace OMBRELAPI {

/// Leaves at most N - 1 characters, and only zeros behind them. Not inlined, as it has thousands of callers.
template <std::size_t N>
[[gnu::noinline]] void CutText(char (&text)[N]) {
    const std::size_t length = strnlen(text, N - 1);
    std::memset(text + length, 0, N - length);
}

/// Leaves the first `count` entries, whatever number that is, and only zeros behind them.
template <int N>
void CutEntries(std::int32_t (&entries)[N], std::int32_t count) {
    std::fill(entries + std::clamp(count, 0, N), entries + N, 0);
}

/// A record with counted arrays specialises this beside its declaration.
template <class Record>
void CutCountedArrays(Record& /*record*/) {}

namespace detail {

struct TextCutter {
    template <class Member>
    void operator()(Member& /*member*/) const {}

    template <std::size_t N>
    void operator()(char (&text)[N]) const {
        CutText(text);
    }
};

}  // namespace detail

template <class Record>
void CutTexts(Record& record) {
    ForEachWireMember(record, detail::TextCutter{});
}

}  // namespace OMBRELAPI
