#pragma once

#include "ombrel/records/info/ownership.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaQryEquityStructureInfoField = CTovrQryEquityStructureInfoField;
static_assert(kWireSize<CPelxaQryEquityStructureInfoField> == 40);

using CPelxaEquityStructureDataField = CTovrEquityStructureDataField;
static_assert(kWireSize<CPelxaEquityStructureDataField> == 87);

using CPelxaQryFreeFloatSharesInfoField = CTovrQryFreeFloatSharesInfoField;
static_assert(kWireSize<CPelxaQryFreeFloatSharesInfoField> == 58);

using CPelxaFreeFloatSharesDataField = CTovrFreeFloatSharesDataField;
static_assert(kWireSize<CPelxaFreeFloatSharesDataField> == 71);

using CPelxaQryTopTenHoldersInfoField = CTovrQryTopTenHoldersInfoField;
static_assert(kWireSize<CPelxaQryTopTenHoldersInfoField> == 40);

using CPelxaTopTenHoldersDataField = CTovrTopTenHoldersDataField;
static_assert(kWireSize<CPelxaTopTenHoldersDataField> == 154);

using CPelxaQryTopTenFloatHoldersInfoField = CTovrQryTopTenFloatHoldersInfoField;
static_assert(kWireSize<CPelxaQryTopTenFloatHoldersInfoField> == 40);

using CPelxaTopTenFloatHoldersDataField = CTovrTopTenFloatHoldersDataField;
static_assert(kWireSize<CPelxaTopTenFloatHoldersDataField> == 389);

using CPelxaReqQryTopTenHoldersDetailField = CTovrReqQryTopTenHoldersDetailField;
static_assert(kWireSize<CPelxaReqQryTopTenHoldersDetailField> == 59);

using CPelxaTopTenHoldersDetailField = CTovrTopTenHoldersDetailField;
static_assert(kWireSize<CPelxaTopTenHoldersDetailField> == 436);

using CPelxaReqQryShareEquityPledgeInfoField = CTovrReqQryShareEquityPledgeInfoField;
static_assert(kWireSize<CPelxaReqQryShareEquityPledgeInfoField> == 59);

using CPelxaShareEquityPledgeInfoField = CTovrShareEquityPledgeInfoField;
static_assert(kWireSize<CPelxaShareEquityPledgeInfoField> == 891);

}  // namespace OMBRELAPI
