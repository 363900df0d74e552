#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Error information, laid out like that of an envelope.
struct CPelxaRspInfoField {
    std::int32_t Int1;
    char Text2[81];
};
static_assert(kWireSize<CPelxaRspInfoField> == 85);

/// The error information of a query.
struct CPelxaQryRspInfoField {
    char Char1;
    std::int32_t Int2;
    char Text3[81];
};
static_assert(kWireSize<CPelxaQryRspInfoField> == 86);

}  // namespace OMBRELAPI
