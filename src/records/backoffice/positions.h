/*
 * Query and result records for pledged and standard bond positions. The two queries share one
 * layout, and the two results share their first 83 bytes before their numbers differ in type.
 */
#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects pledged positions.
struct CPelxaQryPledgePositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};
static_assert(kWireSize<CPelxaQryPledgePositionField> == 74);

/// One pledged position.
struct CPelxaPledgePositionField {
    char Text1[31];
    char Text2[13];
    char Text3[17];
    char Char4;
    char Char5;
    char Text6[11];
    char Text7[9];
    // Offset 83 on the wire but 84 in memory, so copying the whole struct would misplace the
    // numbers.
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
};
static_assert(kWireSize<CPelxaPledgePositionField> == 107);

/// Selects positions in standard bonds.
struct CPelxaQryStandardBondPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};
static_assert(kWireSize<CPelxaQryStandardBondPositionField> == 74);

/// One position in standard bonds.
struct CPelxaStandardBondPositionField {
    char Text1[31];
    char Text2[13];
    char Text3[17];
    char Char4;
    char Char5;
    char Text6[11];
    char Text7[9];
    double Real8;
    double Real9;
    double Real10;
};
// Three doubles fill the same 24 bytes as six 32-bit integers, so size alone cannot tell this
// record from a pledged position.
static_assert(kWireSize<CPelxaStandardBondPositionField> == 107);

}  // namespace OMBRELAPI
