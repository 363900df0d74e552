#pragma once

namespace OMBRELAPI {

/// Acknowledges that a market-data subscription by code was started or ended.
struct CTovrSpecificSecurityField {
    char Char1;
    char Text2[31];
};

}  // namespace OMBRELAPI
