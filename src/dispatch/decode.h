#pragma once

#include <cstddef>
#include <cstring>

#include "dispatch/text_check.h"
#include "protocol/member_copy.h"
#include "records/records.h"
#include "transport/frame.h"

namespace OMBRELAPI {
namespace detail {

/// Walks a record beside the whole body that it came from, and cuts only the texts that need it. The check reads the
/// body, because reading the record would have to wait for the stores that filled it.
struct SparingTextCutter {
    const char* Next;

    template <class Member>
    void operator()(Member& member) {
        Next += sizeof member;
    }

    template <std::size_t N>
    [[gnu::always_inline]] void operator()(char (&text)[N]) {
        if (!IsCutAlready<N>(Next)) [[unlikely]] {
            CutText(text);
        }
        Next += N;
    }
};

}  // namespace detail

/// Makes a body into the record that the application sees. What the body does not reach is zero, and so is padding.
template <class Record>
bool Decode(BorrowedBytes body, Record& record) {
    std::memset(&record, 0, sizeof record);
    int pos = 0;
    if (!CPelxaDataFieldStreamer::From_Stream(body.data(), static_cast<int>(body.size()), &record, pos)) {
        return false;
    }
    if (pos == kWireSize<Record>) {
        ForEachWireMember(record, detail::SparingTextCutter{body.data()});
    } else {
        CutTexts(record);
    }
    CutCountedArrays(record);
    return true;
}

}  // namespace OMBRELAPI
