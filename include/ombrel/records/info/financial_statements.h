#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the balance sheets of an A-share company.
struct CTovrQryAShareBalanceSheetField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One balance sheet of an A-share company.
struct CTovrAShareBalanceSheetField {
    char Text1[31];
    char Char2;
    char Text3[9];
    char Text4[9];
    char Text5[4];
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
    double Real36;
    double Real37;
    double Real38;
    double Real39;
    double Real40;
    double Real41;
    double Real42;
    double Real43;
    double Real44;
    double Real45;
    double Real46;
    double Real47;
    double Real48;
    double Real49;
    double Real50;
    double Real51;
    double Real52;
    double Real53;
    double Real54;
    double Real55;
    double Real56;
    double Real57;
    double Real58;
    double Real59;
    double Real60;
    double Real61;
    double Real62;
    double Real63;
    double Real64;
    double Real65;
    double Real66;
    double Real67;
    double Real68;
    double Real69;
    double Real70;
    double Real71;
    std::int32_t Int72;
    std::int32_t Int73;
};

/// Selects the income statements of an A-share company.
struct CTovrQryAShareIncomeField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One income statement of an A-share company.
struct CTovrAShareIncomeField {
    char Text1[31];
    char Char2;
    char Text3[9];
    char Text4[9];
    char Text5[4];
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
    double Real36;
    double Real37;
    double Real38;
    double Real39;
    double Real40;
    double Real41;
    double Real42;
    double Real43;
    std::int32_t Int44;
    std::int32_t Int45;
};

/// Selects the cash-flow statements of an A-share company.
struct CTovrQryAShareCashFlowField {
    char Char1;
    char Text2[31];
    char Text3[9];
    char Text4[9];
    std::int32_t Int5;
    std::int32_t Int6;
};

/// One cash-flow statement of an A-share company.
struct CTovrAShareCashFlowField {
    char Text1[31];
    char Char2;
    char Text3[9];
    char Text4[9];
    char Text5[4];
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
    double Real36;
    double Real37;
    double Real38;
    double Real39;
    double Real40;
    double Real41;
    double Real42;
    double Real43;
    double Real44;
    double Real45;
    double Real46;
    double Real47;
    double Real48;
    double Real49;
    double Real50;
    double Real51;
    double Real52;
    double Real53;
    double Real54;
    double Real55;
    double Real56;
    double Real57;
    double Real58;
    double Real59;
    double Real60;
    double Real61;
    double Real62;
    double Real63;
    double Real64;
    double Real65;
    double Real66;
    double Real67;
    double Real68;
    double Real69;
    double Real70;
    std::int32_t Int71;
    std::int32_t Int72;
};

}  // namespace OMBRELAPI
