#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Special market data, pushed for the subscribed codes.
struct CTovrSpecialMarketDataField {
    char Text1[9];
    char Text2[31];
    char Char3;
    char Text4[41];
    double Real5;
    std::int32_t Int6;
    char Text7[9];
    std::int32_t Int8;
};

/// The flow of funds, pushed for the subscribed codes.
struct CTovrFundsFlowMarketDataField {
    char Char1;
    char Text2[31];
    char Text3[9];
    std::int32_t Int4;
    double Real5;
    std::int64_t Long6;
    std::int64_t Long7;
    double Real8;
    std::int64_t Long9;
    std::int64_t Long10;
    double Real11;
    std::int64_t Long12;
    std::int64_t Long13;
    double Real14;
    std::int64_t Long15;
    std::int64_t Long16;
    double Real17;
    std::int64_t Long18;
    std::int64_t Long19;
    double Real20;
    std::int64_t Long21;
    std::int64_t Long22;
    double Real23;
    std::int64_t Long24;
    std::int64_t Long25;
    double Real26;
    std::int64_t Long27;
    std::int64_t Long28;
};

/// Effect price data, which has no subscription of its own and arrives whenever the server sends it.
struct CTovrEffectPriceMarketDataField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int64_t Long4;
    double Real5;
    char Text6[9];
    std::int32_t Int7;
};

/// Effect volume data, which has no subscription of its own and arrives whenever the server sends it.
struct CTovrEffectVolumeMarketDataField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int64_t Long4;
    double Real5;
    char Text6[9];
    std::int32_t Int7;
};

/// An effect order detail, pushed for a code that was subscribed with a threshold.
struct CTovrEffectOrderDetailField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int64_t Long4;
    char Char5;
    char Char6;
    double Real7;
    std::int32_t Int8;
    std::int32_t Int9;
    char Text10[9];
    std::int32_t Int11;
    std::int64_t Long12;
    char Char13;
    std::int32_t Int14;
};

/// An effect trade detail, pushed for a code that was subscribed with a threshold.
struct CTovrEffectTradeDetailField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int64_t Long4;
    char Char5;
    double Real6;
    std::int32_t Int7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    char Text11[9];
    std::int32_t Int12;
    std::int32_t Int13;
};

}  // namespace OMBRELAPI
