#pragma once

#include "ombrel/records/info/corporate_actions.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryRightsAdjustmentInfoField = CTovrQryRightsAdjustmentInfoField;
static_assert(kWireSize<CPelxaQryRightsAdjustmentInfoField> == 58);

using CPelxaRightsAdjustmentDataField = CTovrRightsAdjustmentDataField;
static_assert(kWireSize<CPelxaRightsAdjustmentDataField> == 187);

using CPelxaQryDividendInfoField = CTovrQryDividendInfoField;
static_assert(kWireSize<CPelxaQryDividendInfoField> == 69);

using CPelxaDividendDataField = CTovrDividendDataField;
static_assert(kWireSize<CPelxaDividendDataField> == 1012);

using CPelxaQryRightIssueInfoField = CTovrQryRightIssueInfoField;
static_assert(kWireSize<CPelxaQryRightIssueInfoField> == 58);

using CPelxaRightIssueDataField = CTovrRightIssueDataField;
static_assert(kWireSize<CPelxaRightIssueDataField> == 488);

using CPelxaReqQryShareIssuanceField = CTovrReqQryShareIssuanceField;
static_assert(kWireSize<CPelxaReqQryShareIssuanceField> == 78);

using CPelxaShareIssuanceField = CTovrShareIssuanceField;
static_assert(kWireSize<CPelxaShareIssuanceField> == 3454);

}  // namespace OMBRELAPI
