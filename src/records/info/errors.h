#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// The outcome of a history query, which begins like the error information of an envelope.
struct CPelxaQryHistoryRspInfoField {
    std::int32_t Int1;
    char Text2[81];
    std::int32_t Int3;
    std::int32_t Int4;
};
static_assert(kWireSize<CPelxaQryHistoryRspInfoField> == 93);

}  // namespace OMBRELAPI
