#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for the orders that are waiting in a queue.
struct CTovrInquiryQueueingOrdersField {
    char Char1;
    char Text2[31];
    double Real3;
};

/// One order that is waiting in a queue.
struct CTovrQueueingOrderField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int64_t Long4;
    char Char5;
    char Char6;
    std::int32_t Int7;
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
};

/// Asks for the volumes at the first level.
struct CTovrInquiryFirstLevelVolumesField {
    char Char1;
    char Text2[31];
};

/// The volumes at the first level, as two lists that each have their own count.
struct CTovrFirstLevelVolumesField {
    char Char1;
    char Text2[31];
    double Real3;
    std::int32_t FirstEntryCount;   ///< How many of FirstEntries hold data.
    std::int32_t FirstEntries[50];  ///< Delivered with zeros behind the counted entries.
    double Real6;
    std::int32_t SecondEntryCount;   ///< How many of SecondEntries hold data.
    std::int32_t SecondEntries[50];  ///< Delivered with zeros behind the counted entries.
};

}  // namespace OMBRELAPI
