#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// An upload of trade data.
struct CPelxaUploadTradeDataField {
    char Char1;
    char Text2[9];
    std::int32_t Int3;
};
static_assert(kWireSize<CPelxaUploadTradeDataField> == 14);

/// An inquiry into the concentration of trades.
struct CPelxaInquiryTradeConcentrationField {
    char Char1;
    char Char2;
    char Text3[31];
    char Text4[13];
    char Text5[17];
    char Text6[21];
    char Text7[11];
    double Real8;
    double Real9;
};
static_assert(kWireSize<CPelxaInquiryTradeConcentrationField> == 111);

}  // namespace OMBRELAPI
