#pragma once

#include "ombrel/records/stock/login_history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqQryOrielLoginRecordField = CTovrReqQryOrielLoginRecordField;
static_assert(kWireSize<CPelxaReqQryOrielLoginRecordField> == 58);

using CPelxaOrielLoginRecordField = CTovrOrielLoginRecordField;
static_assert(kWireSize<CPelxaOrielLoginRecordField> == 289);

using CPelxaReqQryFingerPrintRegisterRecordField = CTovrReqQryFingerPrintRegisterRecordField;
static_assert(kWireSize<CPelxaReqQryFingerPrintRegisterRecordField> == 181);

using CPelxaFingerPrintRegisterRecordField = CTovrFingerPrintRegisterRecordField;
static_assert(kWireSize<CPelxaFingerPrintRegisterRecordField> == 365);

}  // namespace OMBRELAPI
