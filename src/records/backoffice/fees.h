#pragma once

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects trading fees.
struct CPelxaQryTradingFeeField {
    char Char1;
};
static_assert(kWireSize<CPelxaQryTradingFeeField> == 1);

/// One set of trading fees.
struct CPelxaTradingFeeField {
    char Char1;
    char Char2;
    char Char3;
    char Text4[31];
    char Char5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    double Real29;
    double Real30;
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    double Real35;
};
static_assert(kWireSize<CPelxaTradingFeeField> == 275);

/// Asks for the trading fees that apply to an investor.
struct CPelxaQryInvestorTradingFeeField {
    char Text1[13];
    char Char2;
    char Text3[11];
};
static_assert(kWireSize<CPelxaQryInvestorTradingFeeField> == 25);

/// One set of trading fees that apply to an investor.
struct CPelxaInvestorTradingFeeField {
    char Text1[13];
    char Char2;
    char Char3;
    char Char4;
    char Text5[31];
    char Char6;
    char Char7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    char Text14[11];
    char Char15;
};
static_assert(kWireSize<CPelxaInvestorTradingFeeField> == 109);

/// Asks for the fund details of the stock account's orders.
struct CPelxaQryOrderFundDetailField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[21];
    char Text5[9];
    char Text6[9];
    char Text7[17];
};
static_assert(kWireSize<CPelxaQryOrderFundDetailField> == 101);

/// The fund details of one order of the stock account.
struct CPelxaOrderFundDetailField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Text4[9];
    char Text5[21];
    char Text6[17];
    char Text7[21];
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
};
static_assert(kWireSize<CPelxaOrderFundDetailField> == 193);

}  // namespace OMBRELAPI
