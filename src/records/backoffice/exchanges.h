#pragma once

#include <cstdint>

#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// Selects exchanges.
struct CPelxaQryExchangeField {
    char Char1;
};
static_assert(kWireSize<CPelxaQryExchangeField> == 1);

/// Describes one exchange.
struct CPelxaExchangeField {
    char Char1;
    char Text2[61];
    char Text3[9];
};
static_assert(kWireSize<CPelxaExchangeField> == 71);

/// Selects markets.
struct CPelxaQryMarketField {
    char Char1;
    char Char2;
};
static_assert(kWireSize<CPelxaQryMarketField> == 2);

/// Describes one market.
struct CPelxaMarketField {
    char Char1;
    char Text2[61];
    char Char3;
    char Char4;
};
static_assert(kWireSize<CPelxaMarketField> == 64);

/// Selects PBUs.
struct CPelxaQryPBUField {
    char Text1[11];
    char Char2;
    char Char3;
};
static_assert(kWireSize<CPelxaQryPBUField> == 13);

/// Describes one PBU.
struct CPelxaPBUField {
    char Text1[11];
    char Text2[61];
    char Char3;
    char Char4;
};
static_assert(kWireSize<CPelxaPBUField> == 74);

/// Asks for the SZSE IMC parameters.
struct CPelxaQrySZSEImcParamsField {
    char Char1;
};
static_assert(kWireSize<CPelxaQrySZSEImcParamsField> == 1);

/// One set of SZSE IMC parameters.
struct CPelxaSZSEImcParamsField {
    char Char1;
    std::int32_t Int2;
    double Real3;
    double Real4;
    std::int32_t Int5;
};
static_assert(kWireSize<CPelxaSZSEImcParamsField> == 25);

/// Selects SZSE IMC exchange rates.
struct CPelxaQrySZSEImcExchangeRateField {
    char Text1[4];
    char Text2[4];
};
static_assert(kWireSize<CPelxaQrySZSEImcExchangeRateField> == 8);

/// One SZSE IMC exchange rate.
struct CPelxaSZSEImcExchangeRateField {
    char Text1[4];
    char Text2[4];
    double Real3;
    double Real4;
    double Real5;
};
static_assert(kWireSize<CPelxaSZSEImcExchangeRateField> == 32);

/// Asks for the SZSE HK price ticks.
struct CPelxaQrySZSEHKPriceTickInfoField {
    char Char1;
};
static_assert(kWireSize<CPelxaQrySZSEHKPriceTickInfoField> == 1);

/// Describes one SZSE HK price tick.
struct CPelxaSZSEHKPriceTickInfoField {
    char Char1;
    std::int32_t Int2;
    char Char3;
    double Real4;
    double Real5;
    double Real6;
};
static_assert(kWireSize<CPelxaSZSEHKPriceTickInfoField> == 30);

}  // namespace OMBRELAPI
