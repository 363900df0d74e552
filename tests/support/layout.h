#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "protocol/members.h"
#include "support/wire.h"

namespace standin {

/// Where a record's members lie in memory, so that one piece of code can check any record.
struct Layout {
    struct Member {
        std::size_t Offset;
        std::size_t Width;
        bool IsText;
    };

    std::size_t Size = 0;
    std::vector<Member> Members;

    /// The members of a record in memory, back to back.
    [[nodiscard]] Bytes Packed(const void* record) const;
    /// A record in memory with the members that `body` holds whole, and `filler` in every other byte.
    [[nodiscard]] Bytes Unpacked(const Bytes& body, char filler = '\0') const;
    /// A whole body with each text ended at its first zero, or else one short of its width, and zeros behind.
    [[nodiscard]] Bytes WithTextsCut(Bytes body) const;
};

template <class Record>
Layout LayoutOf() {
    static constinit Record record{};
    return OMBRELAPI::ApplyToMembers(record, []<class... Members>(Members&... members) {
        const auto* start = reinterpret_cast<const char*>(&record);
        return Layout{sizeof record,
                      {{static_cast<std::size_t>(reinterpret_cast<const char*>(&members) - start), sizeof members,
                        std::is_same_v<std::remove_extent_t<Members>, char> && std::is_array_v<Members>}...}};
    });
}

}  // namespace standin
