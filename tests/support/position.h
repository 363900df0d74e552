#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace standin {

/// The place of a virtual operation in its class, counted from 1. On this platform a pointer to one holds its offset in
/// the virtual table, plus 1.
template <class Operation>
int PositionOf(Operation operation) {
    return static_cast<int>(std::bit_cast<std::array<std::size_t, 2>>(operation)[0] / sizeof(void*)) + 1;
}

}  // namespace standin
