#pragma once

#include <string>
#include <type_traits>

#include "protocol/record_layout.h"
#include "support/wire.h"

namespace standin {

/// A plausible body for a record: its texts are half full, and its numbers differ from one `serial` to the next.
template <class Record>
Bytes SampleBody(int serial) {
    Bytes body;
    const Record layout{};
    OMBRELAPI::ForEachWireMember(layout, [&]<class Member>(const Member& /*member*/) {
        if constexpr (std::is_array_v<Member>) {
            body += Text(Bytes(sizeof(Member) / 2, static_cast<char>('A' + serial % 26)), sizeof(Member));
        } else {
            body += Pack(static_cast<Member>(serial + body.size()));
        }
    });
    return body;
}

}  // namespace standin
