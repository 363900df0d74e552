#pragma once

#include <cstdint>

#include "ombrel/records/stock/transfers.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Enters a transfer of funds.
struct CPelxaInputTransferFundField {
    char Text1[21];
    char Text2[4];
    char Text3[65];
    char Char4;
    double Real5;
    char Text6[11];
    char Char7;
    char Text8[41];
    char Text9[41];
    char Text10[11];
    char Text11[21];
    char Text12[4];
    char Char13;
    char Text14[41];
    char Text15[41];
    char Text16[41];
    std::int32_t Int17;
};
static_assert(kWireSize<CPelxaInputTransferFundField> == 357);

/// One transfer of funds.
struct CPelxaTransferFundField {
    char Text1[31];
    char Text2[65];
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[21];
    char Text6[4];
    char Char7;
    double Real8;
    char Char9;
    char Text10[16];
    char Text11[9];
    char Text12[9];
    char Text13[11];
    char Text14[31];
    char Char15;
    char Text16[16];
    char Text17[21];
    char Text18[33];
    char Text19[41];
    char Text20[13];
    std::int32_t Int21;
};
static_assert(kWireSize<CPelxaTransferFundField> == 344);

using CPelxaQryFundTransferDetailField = CTovrQryFundTransferDetailField;
static_assert(kWireSize<CPelxaQryFundTransferDetailField> == 34);

using CPelxaFundTransferDetailField = CTovrFundTransferDetailField;
static_assert(kWireSize<CPelxaFundTransferDetailField> == 265);

/// Enters a transfer of a position.
struct CPelxaInputTransferPositionField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[31];
    char Text6[65];
    char Char7;
    std::int32_t Int8;
    char Char9;
    char Char10;
    std::int32_t Int11;
};
static_assert(kWireSize<CPelxaInputTransferPositionField> == 149);

/// One transfer of a position.
struct CPelxaTransferPositionField {
    char Text1[31];
    char Text2[65];
    std::int32_t Int3;
    std::int32_t Int4;
    char Text5[13];
    char Text6[17];
    char Char7;
    char Text8[11];
    char Char9;
    char Text10[31];
    char Text11[9];
    char Char12;
    char Char13;
    std::int32_t Int14;
    std::int32_t Int15;
    std::int32_t Int16;
    char Char17;
    char Text18[16];
    char Text19[9];
    char Text20[9];
    char Text21[16];
    char Text22[21];
    char Text23[33];
    char Text24[41];
    std::int32_t Int25;
    std::int32_t Int26;
};
static_assert(kWireSize<CPelxaTransferPositionField> == 355);

using CPelxaQryPositionTransferDetailField = CTovrQryPositionTransferDetailField;
static_assert(kWireSize<CPelxaQryPositionTransferDetailField> == 43);

using CPelxaPositionTransferDetailField = CTovrPositionTransferDetailField;
static_assert(kWireSize<CPelxaPositionTransferDetailField> == 287);

/// Enters a transfer of collateral.
struct CPelxaInputTransferCollateralField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[31];
    char Text6[65];
    char Char7;
    std::int32_t Int8;
    char Char9;
};
static_assert(kWireSize<CPelxaInputTransferCollateralField> == 144);

using CPelxaQryPeripheryFundTransferDetailField = CTovrQryPeripheryFundTransferDetailField;
static_assert(kWireSize<CPelxaQryPeripheryFundTransferDetailField> == 47);

using CPelxaPeripheryFundTransferDetailField = CTovrPeripheryFundTransferDetailField;
static_assert(kWireSize<CPelxaPeripheryFundTransferDetailField> == 235);

/// Reports a periphery fund transfer.
struct CPelxaRtnPeripheryTransferFundField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Char5;
    char Text6[11];
    char Text7[21];
    char Text8[4];
    double Real9;
    char Text10[13];
    char Text11[21];
    char Char12;
    char Text13[9];
    char Text14[9];
    char Text15[9];
    char Text16[9];
    char Text17[21];
    char Text18[81];
};
static_assert(kWireSize<CPelxaRtnPeripheryTransferFundField> == 234);

using CPelxaQryPeripheryPositionTransferDetailField = CTovrQryPeripheryPositionTransferDetailField;
static_assert(kWireSize<CPelxaQryPeripheryPositionTransferDetailField> == 73);

using CPelxaPeripheryPositionTransferDetailField = CTovrPeripheryPositionTransferDetailField;
static_assert(kWireSize<CPelxaPeripheryPositionTransferDetailField> == 288);

/// Reports a periphery position transfer.
struct CPelxaRtnPeripheryTransferPositionField {
    std::int32_t Int1;
    std::int32_t Int2;
    std::int32_t Int3;
    std::int32_t Int4;
    char Char5;
    char Char6;
    char Char7;
    char Text8[13];
    char Text9[17];
    char Text10[11];
    char Text11[31];
    std::int32_t Int12;
    std::int32_t Int13;
    std::int32_t Int14;
    char Text15[9];
    char Text16[21];
    char Char17;
    char Text18[9];
    char Text19[9];
    char Text20[9];
    char Text21[9];
    char Text22[21];
    char Text23[81];
    std::int32_t Int24;
};
static_assert(kWireSize<CPelxaRtnPeripheryTransferPositionField> == 276);

using CPelxaQryBankTransInfoField = CTovrQryBankTransInfoField;
static_assert(kWireSize<CPelxaQryBankTransInfoField> == 61);

using CPelxaBankTransInfoField = CTovrBankTransInfoField;
static_assert(kWireSize<CPelxaBankTransInfoField> == 244);

}  // namespace OMBRELAPI
