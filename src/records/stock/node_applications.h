#pragma once

#include "ombrel/records/stock/node_applications.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaReqInvestorApplyNodeField = CTovrReqInvestorApplyNodeField;
static_assert(kWireSize<CPelxaReqInvestorApplyNodeField> == 97);

using CPelxaQryInvestorApplyNodeField = CTovrQryInvestorApplyNodeField;
static_assert(kWireSize<CPelxaQryInvestorApplyNodeField> == 38);

using CPelxaInvestorApplyNodeField = CTovrInvestorApplyNodeField;
static_assert(kWireSize<CPelxaInvestorApplyNodeField> == 287);

}  // namespace OMBRELAPI
