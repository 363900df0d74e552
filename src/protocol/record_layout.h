#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "protocol/members.h"

// A record travels as its struct would lie in memory if there were no padding. One that departs from the common rules
// says so beside its declaration, by specialising one of the variables below.

namespace OMBRELAPI {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they stand");

/// Whether a body shorter than the record is refused, rather than read as far as it goes.
template <class Record>
inline constexpr bool kDecodesAllOrNothing = false;

/// A pointer to the member that exists in memory only, if there is one.
template <class Record>
inline constexpr auto kMemberOffTheWire = nullptr;

namespace detail {

template <class Record>
inline constexpr bool kAllMembersTravel = std::is_null_pointer_v<decltype(kMemberOffTheWire<Record>)>;

struct AddUpWidths {
    template <class... Members>
    std::integral_constant<int, (sizeof(Members) + ...)> operator()(Members&... /*members*/) const {
        return {};
    }
};

template <class Record>
consteval int WireSize() {
    int size = decltype(ApplyToMembers(std::declval<Record&>(), AddUpWidths{}))::value;
    if constexpr (!kAllMembersTravel<Record>) {
        size -= sizeof(std::declval<Record&>().*kMemberOffTheWire<Record>);
    }
    return size;
}

}  // namespace detail

template <class Record>
inline constexpr int kWireSize = detail::WireSize<Record>();

/// Calls `visit(member)` for each member that travels, in wire order. Inlined whole, a visitor's running offset folds
/// into constants and the visit becomes straight-line code.
template <class Record, class Visitor>
[[gnu::always_inline]] inline void ForEachWireMember(Record& record, Visitor&& visit) {
    using Plain = std::remove_const_t<Record>;
    ApplyToMembers(
        record, [&](auto&... members) __attribute__((always_inline)) {
            if constexpr (detail::kAllMembersTravel<Plain>) {
                (visit(members), ...);
            } else {
                const void* skipped = &(record.*kMemberOffTheWire<Plain>);
                ((&members == skipped ? void() : visit(members)), ...);
            }
        });
}

}  // namespace OMBRELAPI
