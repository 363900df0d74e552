#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Acknowledges a subscription to effect order details or effect trade details.
struct CTovrEffectDetailItemField {
    char Char1;
    char Text2[31];
    double Real3;
};

/// Subscribes to the market watch.
struct CTovrSubRtnMarketWatchField {
    char Text1[13];
    char Text2[31];
    char Char3;
    double Real4;
    double Real5;
    std::int32_t Int6;
    double Real7;
    double Real8;
    double Real9;
    std::int32_t Int10;
    double Real11;
    std::int32_t Int12;
};

/// One push of the market watch.
struct CTovrRtnMarketWatchField {
    char Text1[13];
    char Text2[31];
    char Char3;
    std::int32_t Int4;
    char Char5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    std::int32_t Int11;
    double Real12;
    std::int32_t Int13;
};

}  // namespace OMBRELAPI
