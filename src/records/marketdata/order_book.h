#pragma once

#include "ombrel/records/marketdata/order_book.h"
#include "protocol/member_copy.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

using CPelxaInquiryQueueingOrdersField = CTovrInquiryQueueingOrdersField;
static_assert(kWireSize<CPelxaInquiryQueueingOrdersField> == 40);

using CPelxaQueueingOrderField = CTovrQueueingOrderField;
static_assert(kWireSize<CPelxaQueueingOrderField> == 66);

using CPelxaInquiryFirstLevelVolumesField = CTovrInquiryFirstLevelVolumesField;
static_assert(kWireSize<CPelxaInquiryFirstLevelVolumesField> == 32);

using CPelxaFirstLevelVolumesField = CTovrFirstLevelVolumesField;
static_assert(kWireSize<CPelxaFirstLevelVolumesField> == 456);

// Both arrays travel whole; the application gets only the entries that their counts cover.
template <>
inline void CutCountedArrays(CPelxaFirstLevelVolumesField& record) {
    CutEntries(record.FirstEntries, record.FirstEntryCount);
    CutEntries(record.SecondEntries, record.SecondEntryCount);
}

}  // namespace OMBRELAPI
