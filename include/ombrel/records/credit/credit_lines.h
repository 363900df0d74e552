#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Asks for an investor's credit information.
struct CTovrCreditQryInvestorCreditInfoField {
    char Text1[13];
};

/// The standing information on an investor's credit.
struct CTovrCreditInvestorCreditInfoField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    char Text4[11];
    char Text5[17];
    char Text6[17];
    char Text7[17];
    char Text8[17];
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    char Text21[11];
};

/// Asks for the present state of an investor's credit.
struct CTovrCreditQryInvestorRealTimeCreditInfoField {
    char Text1[13];
};

/// The present state of an investor's credit, whether queried or pushed.
struct CTovrCreditInvestorRealTimeCreditInfoField {
    char Text1[9];
    char Text2[13];
    char Text3[11];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    double Real8;
    double Real9;
    double Real10;
    double Real11;
    double Real12;
    double Real13;
    double Real14;
    double Real15;
    double Real16;
    double Real17;
    double Real18;
    double Real19;
    double Real20;
    double Real21;
    double Real22;
    double Real23;
    double Real24;
    double Real25;
    double Real26;
    double Real27;
    double Real28;
    double Real29;
    double Real30;
    double Real31;
    double Real32;
    double Real33;
    double Real34;
    double Real35;
    char Text36[9];
    std::int32_t Int37;
    char Text38[11];
};

/// Asks for the interest rates on an investor's credit.
struct CTovrCreditQryInvestorCreditInterestRateField {
    char Text1[13];
    char Text2[11];
};

/// The interest rates on an investor's credit.
struct CTovrCreditInvestorCreditInterestRateField {
    char Text1[9];
    char Text2[11];
    char Text3[13];
    double Real4;
    double Real5;
    double Real6;
    double Real7;
    char Char8;
    char Text9[11];
};

}  // namespace OMBRELAPI
