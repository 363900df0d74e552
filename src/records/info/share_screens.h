#pragma once

#include "ombrel/records/info/share_screens.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryAShareTradingSuspensionField = CTovrQryAShareTradingSuspensionField;
// The wire form has no place for Char7: Int8 follows Text6 directly.
template <>
inline constexpr auto kMemberOffTheWire<CPelxaQryAShareTradingSuspensionField> =
    &CPelxaQryAShareTradingSuspensionField::Char7;
static_assert(kWireSize<CPelxaQryAShareTradingSuspensionField> == 76);

using CPelxaAShareTradingSuspensionField = CTovrAShareTradingSuspensionField;
static_assert(kWireSize<CPelxaAShareTradingSuspensionField> == 590);

using CPelxaQryAShareLeadingIndexField = CTovrQryAShareLeadingIndexField;
static_assert(kWireSize<CPelxaQryAShareLeadingIndexField> == 9);

using CPelxaAShareLeadingIndexField = CTovrAShareLeadingIndexField;
static_assert(kWireSize<CPelxaAShareLeadingIndexField> == 156);

using CPelxaQryAShareConsecutiveUpField = CTovrQryAShareConsecutiveUpField;
static_assert(kWireSize<CPelxaQryAShareConsecutiveUpField> == 8);

using CPelxaAShareConsecutiveUpField = CTovrAShareConsecutiveUpField;
static_assert(kWireSize<CPelxaAShareConsecutiveUpField> == 1144);

}  // namespace OMBRELAPI
