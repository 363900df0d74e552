#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Asks for a market-data snapshot.
struct CPelxaInquiryMarketDataField {
    char Char1;
    char Text2[31];
};
static_assert(kWireSize<CPelxaInquiryMarketDataField> == 32);

/// A snapshot of market data.
struct CPelxaMarketDataField {
    char Text1[9];
    char Text2[31];
    char Char3;
    char Text4[41];
    double Real5;
    double Real6;
    std::int64_t Long7;
    double Real8;
    std::int64_t Long9;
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
    std::int64_t Long22;
    std::int64_t Long23;
    double Real24;
    std::int64_t Long25;
    double Real26;
    std::int64_t Long27;
    double Real28;
    std::int64_t Long29;
    double Real30;
    std::int64_t Long31;
    double Real32;
    std::int64_t Long33;
    double Real34;
    std::int64_t Long35;
    double Real36;
    std::int64_t Long37;
    double Real38;
    std::int64_t Long39;
    char Text40[9];
    std::int32_t Int41;
    double Real42;
    char Char43;
    std::int32_t Int44;
};
static_assert(kWireSize<CPelxaMarketDataField> == 388);

/// A snapshot of PH market data.
struct CPelxaPHMarketDataField {
    char Text1[9];
    char Text2[31];
    char Char3;
    char Text4[41];
    std::int64_t Long5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    std::int64_t Long10;
    std::int64_t Long11;
    char Text12[9];
    std::int32_t Int13;
    char Char14;
    std::int32_t Int15;
};
static_assert(kWireSize<CPelxaPHMarketDataField> == 156);

/// A snapshot of rapid market data.
struct CPelxaRapidMarketDataField {
    char Text1[31];
    char Char2;
    std::int32_t Int3;
    double Real4;
    double Real5;
    std::int64_t Long6;
    std::int64_t Long7;
    double Real8;
    std::int64_t Long9;
    double Real10;
    std::int64_t Long11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    std::int64_t Long17;
    double Real18;
    std::int64_t Long19;
    double Real20;
    std::int64_t Long21;
    double Real22;
    std::int64_t Long23;
    double Real24;
    std::int64_t Long25;
    double Real26;
    std::int64_t Long27;
    double Real28;
    std::int64_t Long29;
    double Real30;
    std::int64_t Long31;
    double Real32;
    std::int64_t Long33;
    double Real34;
    std::int64_t Long35;
    double Real36;
    std::int64_t Long37;
    double Real38;
    std::int64_t Long39;
    double Real40;
    std::int64_t Long41;
    double Real42;
    std::int64_t Long43;
    double Real44;
    std::int64_t Long45;
    double Real46;
    std::int64_t Long47;
    double Real48;
    std::int64_t Long49;
    double Real50;
    std::int64_t Long51;
    double Real52;
    std::int64_t Long53;
    double Real54;
    std::int64_t Long55;
    std::int32_t Int56;
    std::int32_t Int57;
    std::int32_t Int58;
    double Real59;
    double Real60;
    double Real61;
    char Char62;
    std::int32_t Int63;
    std::int32_t Int64;
    std::int32_t Int65;
    std::int32_t Int66;
};
static_assert(kWireSize<CPelxaRapidMarketDataField> == 505);

/// The status of a market.
struct CPelxaMarketStatusField {
    char Char1;
    char Char2;
};
static_assert(kWireSize<CPelxaMarketStatusField> == 2);

}  // namespace OMBRELAPI
