#pragma once

#include <span>

#include "records/marketdata/subscriptions.h"

namespace OMBRELAPI {

/// Fills a zeroed record with a list such as "AB_1;CD_1", or "AB_1_2.5000" with a threshold. Null and empty codes are
/// skipped. False when an item or the whole list is too long: nothing is ever cut short.
bool WriteCodeList(std::span<char* const> codes, char exchange, const double* threshold,
                   CPelxaRawContentDataField& list);

}  // namespace OMBRELAPI
