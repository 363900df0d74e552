#pragma once

#include <cstdint>

#include "ombrel/records/marketdata/subscriptions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// The code list of a subscription or unsubscription.
struct CPelxaRawContentDataField {
    std::int32_t ContentLength;  ///< The characters in Content, without the terminator.
    char Content[15360];         ///< Items such as "AAA_1", joined by ';'. Every byte behind the text is zero.
};
static_assert(kWireSize<CPelxaRawContentDataField> == 15364);

using CPelxaEffectDetailItemField = CTovrEffectDetailItemField;
static_assert(kWireSize<CPelxaEffectDetailItemField> == 40);

using CPelxaSubRtnMarketWatchField = CTovrSubRtnMarketWatchField;
static_assert(kWireSize<CPelxaSubRtnMarketWatchField> == 105);

using CPelxaRtnMarketWatchField = CTovrRtnMarketWatchField;
static_assert(kWireSize<CPelxaRtnMarketWatchField> == 106);

}  // namespace OMBRELAPI
