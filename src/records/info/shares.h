#pragma once

#include "ombrel/records/info/shares.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryShareDescriptionField = CTovrReqQryShareDescriptionField;
static_assert(kWireSize<CPelxaReqQryShareDescriptionField> == 41);

using CPelxaShareDescriptionField = CTovrShareDescriptionField;
static_assert(kWireSize<CPelxaShareDescriptionField> == 593);

using CPelxaQrySTAShareDescriptionField = CTovrQrySTAShareDescriptionField;
static_assert(kWireSize<CPelxaQrySTAShareDescriptionField> == 41);

using CPelxaSTAShareDescriptionField = CTovrSTAShareDescriptionField;
static_assert(kWireSize<CPelxaSTAShareDescriptionField> == 155);

using CPelxaReqQryASharePreviousNameField = CTovrReqQryASharePreviousNameField;
static_assert(kWireSize<CPelxaReqQryASharePreviousNameField> == 95);

using CPelxaASharePreviousNameField = CTovrASharePreviousNameField;
static_assert(kWireSize<CPelxaASharePreviousNameField> == 112);

using CPelxaQryAHRelatedSecuritiesField = CTovrQryAHRelatedSecuritiesField;
static_assert(kWireSize<CPelxaQryAHRelatedSecuritiesField> == 71);

using CPelxaAHRelatedSecuritiesField = CTovrAHRelatedSecuritiesField;
static_assert(kWireSize<CPelxaAHRelatedSecuritiesField> == 234);

using CPelxaReqQryShareCalendarField = CTovrReqQryShareCalendarField;
static_assert(kWireSize<CPelxaReqQryShareCalendarField> == 27);

using CPelxaShareCalendarField = CTovrShareCalendarField;
static_assert(kWireSize<CPelxaShareCalendarField> == 17);

}  // namespace OMBRELAPI
