#pragma once

#include "ombrel/records/option/history.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaOptionQryHistoryOrderField = CTovrOptionQryHistoryOrderField;
static_assert(kWireSize<CPelxaOptionQryHistoryOrderField> == 71);

using CPelxaOptionHistoryOrderField = CTovrOptionHistoryOrderField;
static_assert(kWireSize<CPelxaOptionHistoryOrderField> == 663);

using CPelxaOptionQryHistoryDeliveryField = CTovrOptionQryHistoryDeliveryField;
static_assert(kWireSize<CPelxaOptionQryHistoryDeliveryField> == 71);

using CPelxaOptionHistoryDeliveryField = CTovrOptionHistoryDeliveryField;
static_assert(kWireSize<CPelxaOptionHistoryDeliveryField> == 341);

using CPelxaOptionQryHistoryVarietyHoldField = CTovrOptionQryHistoryVarietyHoldField;
static_assert(kWireSize<CPelxaOptionQryHistoryVarietyHoldField> == 71);

using CPelxaOptionHistoryVarietyHoldField = CTovrOptionHistoryVarietyHoldField;
static_assert(kWireSize<CPelxaOptionHistoryVarietyHoldField> == 418);

using CPelxaOptionQryCombinationStrategyHoldField = CTovrOptionQryCombinationStrategyHoldField;
static_assert(kWireSize<CPelxaOptionQryCombinationStrategyHoldField> == 40);

using CPelxaOptionCombinationStrategyHoldField = CTovrOptionCombinationStrategyHoldField;
static_assert(kWireSize<CPelxaOptionCombinationStrategyHoldField> == 211);

using CPelxaOptionQryHistoryDepositApplyField = CTovrOptionQryHistoryDepositApplyField;
static_assert(kWireSize<CPelxaOptionQryHistoryDepositApplyField> == 40);

using CPelxaOptionHistoryDepositApplyField = CTovrOptionHistoryDepositApplyField;
static_assert(kWireSize<CPelxaOptionHistoryDepositApplyField> == 482);

using CPelxaOptionQryHistoryMoneyInfoField = CTovrOptionQryHistoryMoneyInfoField;
static_assert(kWireSize<CPelxaOptionQryHistoryMoneyInfoField> == 40);

using CPelxaOptionHistoryMoneyInfoField = CTovrOptionHistoryMoneyInfoField;
static_assert(kWireSize<CPelxaOptionHistoryMoneyInfoField> == 108);

using CPelxaOptionQryHistoryMoneyDetailField = CTovrOptionQryHistoryMoneyDetailField;
static_assert(kWireSize<CPelxaOptionQryHistoryMoneyDetailField> == 40);

using CPelxaOptionHistoryMoneyDetailField = CTovrOptionHistoryMoneyDetailField;
static_assert(kWireSize<CPelxaOptionHistoryMoneyDetailField> == 98);

using CPelxaOptionQryHistoryQuotationsField = CTovrOptionQryHistoryQuotationsField;
static_assert(kWireSize<CPelxaOptionQryHistoryQuotationsField> == 58);

using CPelxaOptionHistoryQuotationsField = CTovrOptionHistoryQuotationsField;
static_assert(kWireSize<CPelxaOptionHistoryQuotationsField> == 237);

}  // namespace OMBRELAPI
