#pragma once

#include "ombrel/records/credit/transfers.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaCreditQryFundTransferDetailField = CTovrCreditQryFundTransferDetailField;
static_assert(kWireSize<CPelxaCreditQryFundTransferDetailField> == 34);

using CPelxaCreditFundTransferDetailField = CTovrCreditFundTransferDetailField;
static_assert(kWireSize<CPelxaCreditFundTransferDetailField> == 379);

using CPelxaCreditQryPositionTransferDetailField = CTovrCreditQryPositionTransferDetailField;
static_assert(kWireSize<CPelxaCreditQryPositionTransferDetailField> == 73);

using CPelxaCreditPositionTransferDetailField = CTovrCreditPositionTransferDetailField;
static_assert(kWireSize<CPelxaCreditPositionTransferDetailField> == 305);

using CPelxaCreditQryPeripheryFundTransferDetailField = CTovrCreditQryPeripheryFundTransferDetailField;
static_assert(kWireSize<CPelxaCreditQryPeripheryFundTransferDetailField> == 47);

using CPelxaCreditPeripheryFundTransferDetailField = CTovrCreditPeripheryFundTransferDetailField;
static_assert(kWireSize<CPelxaCreditPeripheryFundTransferDetailField> == 251);

using CPelxaCreditQryPeripheryPositionTransferDetailField = CTovrCreditQryPeripheryPositionTransferDetailField;
static_assert(kWireSize<CPelxaCreditQryPeripheryPositionTransferDetailField> == 73);

using CPelxaCreditPeripheryPositionTransferDetailField = CTovrCreditPeripheryPositionTransferDetailField;
static_assert(kWireSize<CPelxaCreditPeripheryPositionTransferDetailField> == 295);

using CPelxaCreditQryCreditTransferField = CTovrCreditQryCreditTransferField;
static_assert(kWireSize<CPelxaCreditQryCreditTransferField> == 150);

using CPelxaCreditCreditTransferField = CTovrCreditCreditTransferField;
static_assert(kWireSize<CPelxaCreditCreditTransferField> == 542);

using CPelxaCreditQryCancelCreditTransferField = CTovrCreditQryCancelCreditTransferField;
static_assert(kWireSize<CPelxaCreditQryCancelCreditTransferField> == 117);

using CPelxaCreditCancelCreditTransferField = CTovrCreditCancelCreditTransferField;
static_assert(kWireSize<CPelxaCreditCancelCreditTransferField> == 439);

}  // namespace OMBRELAPI
