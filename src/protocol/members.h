#pragma once

#include <cstddef>
#include <type_traits>

#include <boost/preprocessor/repetition/enum_params.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>

// Reaches the members of a plain struct without a list of them: count the members, then take the struct apart with a
// structured binding of that size.

namespace OMBRELAPI {
namespace detail {

/// Stands for an initialiser of any member type.
struct Any {
    template <class T>
    operator T() const;
};

/// The number of members is the largest number of initialisers that the struct accepts. Each stands in braces of its
/// own, or an array would take one for each of its elements.
template <class Record, class... Initialisers>
consteval std::size_t CountMembers() {
    if constexpr (requires { Record{{Initialisers{}}..., {Any{}}}; }) {
        return CountMembers<Record, Initialisers..., Any>();
    } else {
        return sizeof...(Initialisers);
    }
}

template <std::size_t MemberCount>
struct Binder;

// A structured binding cannot be variadic, so each size is spelled out. Raise the bound for a record of 100 members.
#define OMBREL_BINDER(z, count, unused)                                               \
    template <>                                                                       \
    struct Binder<count> {                                                            \
        template <class Record, class Function>                                       \
        [[gnu::always_inline]] static auto Apply(Record& record, Function function) { \
            auto& [BOOST_PP_ENUM_PARAMS_Z(z, count, m)] = record;                     \
            return function(BOOST_PP_ENUM_PARAMS_Z(z, count, m));                     \
        }                                                                             \
    };
BOOST_PP_REPEAT_FROM_TO(1, 100, OMBREL_BINDER, ~)
#undef OMBREL_BINDER

}  // namespace detail

template <class Record>
inline constexpr std::size_t kMemberCount = detail::CountMembers<std::remove_const_t<Record>>();

/// Calls `function` once, with a reference to each member of `record` in the order of declaration.
template <class Record, class Function>
[[gnu::always_inline]] inline auto ApplyToMembers(Record& record, Function function) {
    return detail::Binder<kMemberCount<Record>>::Apply(record, function);
}

}  // namespace OMBRELAPI
