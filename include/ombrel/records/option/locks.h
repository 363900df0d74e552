#pragma once

#include <cstdint>

namespace OMBRELAPI {

/// Selects the locks of the option account.
struct CTovrOptionQryLockField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[21];
    char Text7[9];
    char Text8[9];
    char Text9[17];
    char Char10;
    char Text11[33];
    char Text12[9];
    std::int32_t Int13;
};

/// One lock of the option account, whether queried or pushed.
struct CTovrOptionLockField {
    char Text1[9];
    char Char2;
    char Text3[31];
    std::int32_t Int4;
    std::int32_t Int5;
    std::int32_t Int6;
    char Text7[21];
    char Text8[11];
    char Text9[13];
    char Char10;
    std::int32_t Int11;
    std::int32_t Int12;
    std::int32_t Int13;
    char Char14;
    char Text15[11];
    char Char16;
    char Char17;
    char Text18[9];
    char Text19[9];
    char Text20[9];
    char Text21[9];
    char Text22[11];
    char Text23[13];
    char Text24[17];
    std::int32_t Int25;
    char Text26[121];
    char Text27[16];
    char Text28[16];
    std::int32_t Int29;
    std::int32_t Int30;
    char Text31[16];
    char Text32[21];
    char Text33[256];
    char Text34[33];
    char Text35[9];
    std::int32_t Int36;
    std::int32_t Int37;
    char Char38;
    char Text39[33];
    char Text40[41];
    char Text41[16];
    std::int32_t Int42;
    char Text43[11];
};

/// Selects the actions taken on locks.
struct CTovrOptionQryLockActionField {
    char Text1[13];
    char Char2;
    char Char3;
    char Text4[11];
    char Text5[17];
    char Text6[11];
    char Text7[13];
    char Text8[13];
    char Text9[33];
    char Text10[9];
    std::int32_t Int11;
};

/// One action taken on a lock.
struct CTovrOptionLockActionField {
    char Text1[9];
    char Text2[11];
    char Text3[11];
    char Text4[13];
    std::int32_t Int5;
    std::int32_t Int6;
    std::int32_t Int7;
    char Text8[13];
    char Text9[21];
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    char Text13[13];
    char Text14[17];
    char Char15;
    char Text16[11];
    char Char17;
    char Text18[31];
    char Char19;
    char Char20;
    std::int32_t Int21;
    char Text22[121];
    std::int32_t Int23;
    char Text24[16];
    char Text25[9];
    char Text26[9];
    std::int32_t Int27;
    char Text28[16];
    char Text29[21];
    std::int32_t Int30;
    char Text31[256];
    char Text32[33];
    char Text33[9];
    std::int32_t Int34;
    std::int32_t Int35;
    char Char36;
    char Text37[33];
    char Text38[41];
    char Text39[16];
    std::int32_t Int40;
    char Text41[11];
};

/// Selects the locked positions of the option account.
struct CTovrOptionQryLockPositionField {
    char Text1[13];
    char Text2[31];
    char Char3;
    char Char4;
    char Text5[11];
    char Text6[17];
};

/// One locked position of the option account.
struct CTovrOptionLockPositionField {
    char Text1[13];
    char Text2[17];
    char Char3;
    char Text4[11];
    char Text5[9];
    char Char6;
    char Text7[31];
    std::int32_t Int8;
    std::int32_t Int9;
    std::int32_t Int10;
    std::int32_t Int11;
    std::int32_t Int12;
    char Text13[11];
};

}  // namespace OMBRELAPI
